import QtQuick
import Kit

Item {
    width: 320; height: 260

    Sprite { source: "House/furniture/bed_2" }
    Sprite { objectName: "bed_quilt"; source: "House/furniture/quilt_2" }
    Sprite { objectName: "bed_sleep"; source: "Gender/0/House/bed_3_sleep"; visible: false; opacity: 0 }
}
