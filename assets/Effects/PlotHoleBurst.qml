import QtQuick
import Kit

// The puff of dust over the plot-hole badge when a new hole opens.
Figure {
    width: 40; height: 40
    autoplay: "burst"

    Sprite { id: pit; anchors.fill: parent; source: "ICON/ui/pit" }
    Clip {
        name: "burst"; duration: 0.6
        Sway { target: pit; property: "scale"; values: [0.4, 1.3, 1] }
        Sway { target: pit; property: "opacity"; values: [1, 1, 0] }
    }
}
