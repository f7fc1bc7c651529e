import QtQuick
import Kit

Item {
    width: 320; height: 260

    Sprite { source: "House/furniture/bed_1" }
    Sprite { objectName: "bed_quilt"; source: "House/furniture/quilt_1" }
    Sprite { objectName: "bed_sleep"; source: "Gender/0/House/bed_2_sleep"; visible: false; opacity: 0 }
}
