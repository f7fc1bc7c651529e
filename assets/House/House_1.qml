import QtQuick
import Kit

// Drawn at double size and shown at half scale.
Item {
    width: 1080; height: 1920

    Sprite { objectName: "rimg_di"; source: "House/House_dizuo_1_nolight"; width: 1080; height: 1920 }
    Sprite { objectName: "rimg_diLight"; source: "House/House_dizuo_1"; width: 1080; height: 1920 }
    Sprite { source: "House/rooms/room_1" }

    SpriteButton { objectName: "btn_post"; source: "Post/adpost"; x: 680; y: 684; width: 96; height: 128 }
    SpriteButton { objectName: "btn_propaganda"; source: "Post/House_1_guanggao"; x: 408; y: 758; width: 128; height: 92 }
    Item { objectName: "Bookcase"; x: 62; y: 740; width: 188; height: 400 }
    Item { objectName: "AirControl"; x: 836; y: 680; width: 152; height: 300 }
    Sprite { objectName: "RewardShowBox"; source: "jiajuImg/RewardShowBox/1"; x: 630; y: 864; width: 148; height: 268; visible: false }
    Item { objectName: "Tv"; x: 768; y: 908; width: 224; height: 224 }
    Sprite { objectName: "alarm"; source: "alarm_1"; x: 264; y: 820; width: 68; height: 76; visible: false }
    Item { objectName: "trans_cellPhoneParent"; x: 324; y: 832; width: 68; height: 64 }
    Item { objectName: "Bed"; x: 696; y: 1020; width: 320; height: 260 }
    Item {
        objectName: "Desk"
        x: 244; y: 904; width: 400; height: 350

        Sprite { objectName: "img_roleBody"; source: "House/furniture/legs"; x: 140; y: 212 }
        Item { objectName: "trans_afterTable"; x: 70; width: 260; height: 260 }
        Item { objectName: "trans_padParent"; x: -60; y: 44.8; width: 400; height: 300 }
    }
    Sprite { objectName: "FansLatter"; source: "jiajuImg/Letter/1"; x: 604; y: 1138; width: 96; height: 152; visible: false }
    Item { objectName: "pet_home"; x: 56; y: 1128; width: 160; height: 160 }
    Item { objectName: "Pet"; x: 216; y: 1176; width: 128; height: 116 }
}
