import QtQuick
import Kit

// One of the little commercials of the video card.
Item {
    property alias source: film.source
    property alias brand: ribbon.text
    property alias slogan: line.text

    anchors.fill: parent
    visible: false

    Figure { id: film; x: 50; y: 270; width: 440; height: 286 }
    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: 196 }
    Title { id: line; x: 50; y: 572; width: 440; height: 76; size: 28; wrap: true; centred: true; color: Theme.brown }
}
