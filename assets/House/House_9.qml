import QtQuick
import Kit

// Drawn at double size and shown at half scale. The extra height centres the villa lower than the other houses.
Item {
    width: 1080; height: 2456

    Item {
        objectName: "trans_back"
        width: 1080; height: 1920

        Sprite { objectName: "rimg_back_night"; source: "House/House_back_9_night"; width: 1080; height: 1920 }
        Sprite { objectName: "rimg_back_dusk"; source: "House/House_back_9_dusk"; width: 1080; height: 1920 }
        Sprite { objectName: "rimg_back_dawn"; source: "House/House_back_9_dawn"; width: 1080; height: 1920 }
        Sprite { objectName: "rimg_back_day"; source: "House/House_back_9_day"; width: 1080; height: 1920 }
    }
    Item {
        objectName: "trans_floor"
        width: 1080; height: 1920

        Sprite { objectName: "rimg_floor_night"; source: "House/House_floor_9_night"; width: 1080; height: 1920 }
        Sprite { objectName: "rimg_floor_day"; source: "House/House_floor_9_day"; width: 1080; height: 1920 }
    }
    Item {
        objectName: "trans_pool"
        width: 1080; height: 1920

        Sprite { objectName: "rimg_pool_night"; source: "House/House_pool_9_night"; width: 1080; height: 1920 }
        Sprite { objectName: "rimg_pool_dusk"; source: "House/House_pool_9_dusk"; width: 1080; height: 1920 }
        Sprite { objectName: "rimg_pool_dawn"; source: "House/House_pool_9_dawn"; width: 1080; height: 1920 }
        Sprite { objectName: "rimg_pool_day"; source: "House/House_pool_9_day"; width: 1080; height: 1920 }
    }
    Item {
        objectName: "trans_ladder"
        width: 1080; height: 1920

        Sprite { objectName: "rimg_ladder_night"; source: "House/House_ladder_9_night"; width: 1080; height: 1920 }
        Sprite { objectName: "rimg_ladder_day"; source: "House/House_ladder_9_day"; width: 1080; height: 1920 }
    }
    Sprite { source: "House/rooms/room_9" }

    SpriteButton { objectName: "btn_post"; source: "Post/adpost"; x: 116; y: 768; width: 96; height: 128 }
    Item { objectName: "Bookcase"; x: 838; y: 744; width: 188; height: 400 }
    Item { objectName: "AirControl"; x: 256; y: 848; width: 152; height: 300 }
    Sprite { objectName: "RewardShowBox"; source: "jiajuImg/RewardShowBox/1"; x: 626; y: 452; width: 148; height: 268; visible: false }
    Item { objectName: "Tv"; x: 52; y: 920; width: 224; height: 224 }
    Sprite { objectName: "alarm"; source: "alarm_1"; x: 372; y: 568; width: 68; height: 76; visible: false }
    Item { objectName: "trans_cellPhoneParent"; x: 432; y: 580; width: 68; height: 64 }
    Item { objectName: "Bed"; x: 54; y: 460; width: 320; height: 260 }
    Item {
        objectName: "Desk"
        x: 392; y: 904; width: 400; height: 350

        Sprite { objectName: "img_roleBody"; source: "House/furniture/legs"; x: 140; y: 212 }
        Item { objectName: "trans_afterTable"; x: 70; width: 260; height: 260 }
        Item { objectName: "trans_padParent"; x: -60; y: 57.5; width: 400; height: 300 }
    }
    Sprite { objectName: "FansLatter"; source: "jiajuImg/Letter/1"; x: 780; y: 564; width: 96; height: 152; visible: false }
    Item { objectName: "pet_home"; x: 884; y: 1130; width: 160; height: 160 }
    Item { objectName: "Pet"; x: 772; y: 1176; width: 128; height: 116 }
}
