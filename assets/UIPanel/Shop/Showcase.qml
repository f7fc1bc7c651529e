import QtQuick
import Kit

// The top of a purchase dialog: the picture, the description and the lines of conditions and functions.
Column {
    default property alias overPicture: stage.data

    width: parent.width
    spacing: 8

    Well {
        id: stage
        width: parent.width; height: 184
        color: Theme.highlight; color2: Theme.cream

        Sprite { source: "UIPanel/Common/rays"; anchors.centerIn: parent; width: 184; height: 184; opacity: 0.7 }
        Sprite { objectName: "img_icon"; anchors.centerIn: parent; width: 168; height: 168 }
    }
    Label { objectName: "txt_des"; x: 8; width: parent.width - 16; height: 60; size: 18; color: Theme.brown; wrap: true; fit: true; centred: true }
    Column { objectName: "trans_conditionGrid"; width: parent.width; spacing: 4 }
}
