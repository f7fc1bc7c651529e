import QtQuick
import Kit

// Drawn at double size and shown at half scale.
Item {
    width: 1080; height: 1920

    Sprite { objectName: "rimg_di"; source: "House/House_dizuo_5_nolight"; width: 1080; height: 1920 }
    Sprite { objectName: "rimg_diLight"; source: "House/House_dizuo_5"; width: 1080; height: 1920 }
    Sprite { source: "House/rooms/room_5" }

    SpriteButton { objectName: "btn_post"; source: "Post/adpost"; x: 378; y: 500; width: 96; height: 128 }
    Item { objectName: "Bookcase"; x: 842; y: 740; width: 188; height: 400 }
    Item { objectName: "AirControl"; x: 40; y: 856; width: 152; height: 300 }
    Sprite { objectName: "RewardShowBox"; source: "jiajuImg/RewardShowBox/1"; x: 484; y: 534; width: 148; height: 268; visible: false }
    Item { objectName: "Tv"; x: 188; y: 916; width: 224; height: 224 }
    Sprite { objectName: "alarm"; source: "alarm_1"; x: 362; y: 650; width: 68; height: 76; visible: false }
    Item { objectName: "trans_cellPhoneParent"; x: 422; y: 662; width: 68; height: 64 }
    Item { objectName: "Bed"; x: 44; y: 542; width: 320; height: 260 }
    Item {
        objectName: "Desk"
        x: 420; y: 904; width: 400; height: 350

        Sprite { objectName: "img_roleBody"; source: "House/furniture/legs"; x: 140; y: 212 }
        Item { objectName: "trans_afterTable"; x: 70; width: 260; height: 260 }
        Item { objectName: "trans_padParent"; x: -60; y: 46.5; width: 400; height: 300 }
    }
    Sprite { objectName: "FansLatter"; source: "jiajuImg/Letter/1"; x: 916; y: 1136; width: 96; height: 152; visible: false }
    Item { objectName: "pet_home"; x: 48; y: 1020; width: 160; height: 160 }
    Item { objectName: "Pet"; x: 796; y: 1174; width: 128; height: 116 }
}
