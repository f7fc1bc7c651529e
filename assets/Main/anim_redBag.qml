import QtQuick
import Kit

// A red packet on its way to the receiver.
Figure {
    width: 40; height: 40
    autoplay: "fly"

    Sprite { id: packet; anchors.fill: parent; source: "ICON/ui/red_packet" }
    Clip { name: "fly"; duration: 0.25; Sway { target: packet; property: "rotation"; values: [-18, 18, -18] } }
}
