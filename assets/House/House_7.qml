import QtQuick
import Kit

// Drawn at double size and shown at half scale.
Item {
    width: 1080; height: 1920

    Sprite { objectName: "rimg_di"; source: "House/House_dizuo_7_nolight"; width: 1080; height: 1920 }
    Sprite { objectName: "rimg_diLight"; source: "House/House_dizuo_7"; width: 1080; height: 1920 }
    Sprite { source: "House/rooms/room_7" }

    SpriteButton { objectName: "btn_post"; source: "Post/adpost"; x: 828; y: 764; width: 96; height: 128 }
    Item { objectName: "Bookcase"; x: 34; y: 744; width: 188; height: 400 }
    Item { objectName: "AirControl"; x: 208; y: 848; width: 152; height: 300 }
    Sprite { objectName: "RewardShowBox"; source: "jiajuImg/RewardShowBox/1"; x: 850; y: 452; width: 148; height: 268; visible: false }
    Item { objectName: "Tv"; x: 764; y: 920; width: 224; height: 224 }
    Sprite { objectName: "alarm"; source: "alarm_1"; x: 724; y: 568; width: 68; height: 76; visible: false }
    Item { objectName: "trans_cellPhoneParent"; x: 784; y: 580; width: 68; height: 64 }
    Item { objectName: "Bed"; x: 26; y: 460; width: 320; height: 260 }
    Item {
        objectName: "Desk"
        x: 340; y: 904; width: 400; height: 350

        Sprite { objectName: "img_roleBody"; source: "House/furniture/legs"; x: 140; y: 212 }
        Item { objectName: "trans_afterTable"; x: 70; width: 260; height: 260 }
        Item { objectName: "trans_padParent"; x: -60; y: 57.5; width: 400; height: 300 }
    }
    Sprite { objectName: "FansLatter"; source: "jiajuImg/Letter/1"; x: 232; y: 1004; width: 96; height: 152; visible: false }
    Item { objectName: "pet_home"; x: 880; y: 1130; width: 160; height: 160 }
    Item { objectName: "Pet"; x: 756; y: 1176; width: 128; height: 116 }
}
