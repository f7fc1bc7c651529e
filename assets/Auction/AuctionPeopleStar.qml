import QtQuick
import Kit

// One star of a buyer's patience.
Item {
    width: 26; height: 26

    Sprite { objectName: "img_star"; anchors.fill: parent; source: "ICON/ui/star" }
}
