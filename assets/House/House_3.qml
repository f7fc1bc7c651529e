import QtQuick
import Kit

// Drawn at double size and shown at half scale.
Item {
    width: 1080; height: 1920

    Sprite { objectName: "rimg_di"; source: "House/House_dizuo_3_nolight"; width: 1080; height: 1920 }
    Sprite { objectName: "rimg_diLight"; source: "House/House_dizuo_3"; width: 1080; height: 1920 }
    Sprite { source: "House/rooms/room_3" }

    SpriteButton { objectName: "btn_post"; source: "Post/adpost"; x: 120; y: 592; width: 96; height: 128 }
    Item { objectName: "Bookcase"; x: 74; y: 740; width: 188; height: 400 }
    Item { objectName: "AirControl"; x: 864; y: 868; width: 152; height: 300 }
    Sprite { objectName: "RewardShowBox"; source: "jiajuImg/RewardShowBox/1"; x: 534; y: 534; width: 148; height: 268; visible: false }
    Item { objectName: "Tv"; x: 656; y: 916; width: 224; height: 224 }
    Sprite { objectName: "alarm"; source: "alarm_1"; x: 736; y: 552; width: 68; height: 76; visible: false }
    Item { objectName: "trans_cellPhoneParent"; x: 796; y: 564; width: 68; height: 64 }
    Item { objectName: "Bed"; x: 690; y: 542; width: 320; height: 260 }
    Item {
        objectName: "Desk"
        x: 264; y: 904; width: 400; height: 350

        Sprite { objectName: "img_roleBody"; source: "House/furniture/legs"; x: 140; y: 212 }
        Item { objectName: "trans_afterTable"; x: 70; width: 260; height: 260 }
        Item { objectName: "trans_padParent"; x: -60; y: 41; width: 400; height: 300 }
    }
    Sprite { objectName: "FansLatter"; source: "jiajuImg/Letter/1"; x: 528; y: 646; width: 96; height: 152; visible: false }
    Item { objectName: "pet_home"; x: 844; y: 1130; width: 160; height: 160 }
    Item { objectName: "Pet"; x: 712; y: 1174; width: 128; height: 116 }
}
