import QtQuick
import Kit

// The game scene: its layers, from back to front.
Item {
    anchors.fill: parent

    Item {
        objectName: "Canvas"
        anchors.fill: parent

        Item {
            objectName: "UI2"
            anchors.fill: parent

            Item { objectName: "UploadingPosition"; anchors.fill: parent }
        }
        Item { objectName: "Tips"; anchors.fill: parent }
        Item { objectName: "Panel"; anchors.fill: parent }
    }
    Item {
        objectName: "TopCanvas"
        anchors.fill: parent

        Item { objectName: "TopPanel"; anchors.fill: parent }
        Item { objectName: "GMPanel"; anchors.fill: parent }
    }
}
