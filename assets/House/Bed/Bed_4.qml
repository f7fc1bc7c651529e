import QtQuick
import Kit

Item {
    width: 320; height: 260

    Sprite { source: "House/furniture/bed_4" }
    Sprite { objectName: "bed_quilt"; source: "House/furniture/quilt_4" }
    Sprite { objectName: "bed_sleep"; source: "Gender/0/House/bed_5_sleep"; visible: false; opacity: 0 }
}
