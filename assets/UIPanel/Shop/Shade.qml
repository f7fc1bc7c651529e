import QtQuick
import Kit

// A veil over a picture that lifts as `fill` falls from 1 to 0.
Item {
    id: shade

    property real fill: 1

    anchors.fill: parent

    Box { visible: shade.fill > 0; width: shade.width; height: Math.round(shade.height * shade.fill); radius: 10; color: "#483D2315" }
}
