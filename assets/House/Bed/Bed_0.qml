import QtQuick
import Kit

Item {
    width: 320; height: 260

    Sprite { source: "House/furniture/bed_0" }
    Sprite { objectName: "bed_quilt"; source: "House/furniture/quilt_0" }
    Sprite { objectName: "bed_sleep"; source: "Gender/0/House/bed_1_sleep"; visible: false; opacity: 0 }
}
