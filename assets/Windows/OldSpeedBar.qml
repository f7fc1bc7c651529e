import QtQuick
import Kit

// The older speed bar: three clock plates on a board, the chosen one greyed.
Frame {
    property string component: "Ui"

    width: 228; height: 100
    radius: 20; color: Theme.cream

    component Plate: SpriteButton {
        property alias text: label.text

        width: 56; height: 56
        source: "ICON/ui/clock"

        Title {
            id: label
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 2 }
            size: 20; color: Theme.brown
        }
    }

    Row {
        x: 18; y: 8; spacing: 16
        Plate { objectName: "OneTimes"; text: "X1" }
        Plate { objectName: "TwoTimes"; text: "X2" }
        Plate { objectName: "FoureTimes"; text: "X4" }
    }
}
