import QtQuick
import Kit

// The world behind the main screen: sky, city, the house and the darkness that falls over them.
Item {
    width: 540; height: 960

    Sprite { objectName: "rimg_skyBefore"; source: "House/back_daytime" }
    Sprite { objectName: "rimg_skyAfter"; source: "House/back_daytime" }
    Figure { objectName: "ske_star"; source: "House/Stars"; width: 540; height: 420; visible: false }
    Sprite { objectName: "obj_cloud"; source: "House/city/clouds" }
    Item {
        objectName: "trans_building_back"
        anchors.fill: parent

        Sprite { source: "House/city/back_left_night" }
        Sprite { objectName: "rimg_bgBackLeftDownLight"; source: "House/city/back_left_day" }
        Sprite { source: "House/city/back_right_night" }
        Sprite { objectName: "rimg_bgBackRightDownLight"; source: "House/city/back_right_day" }
    }
    Item {
        objectName: "trans_forebuilding_back"
        anchors.fill: parent

        Sprite { source: "House/city/fore_left_night" }
        Sprite { objectName: "rimg_bgForeLeftDownLight"; source: "House/city/fore_left_day" }
        Sprite { source: "House/city/fore_right_night" }
        Sprite { objectName: "rimg_bgForeRightDownLight"; source: "House/city/fore_right_day" }
    }
    Item { objectName: "HouseLive"; x: 270; y: 361 }
    Sprite { objectName: "rimg_darkNight"; source: "House/back_dark_small"; opacity: 0 }
}
