import QtQuick
import Kit

// What the writer is thinking; the newest line is the darkest. The bubble grows upward from the root's bottom edge.
View {
    readonly property real speed: 7

    objectName: "ThinkandCom"
    component: "ThinkandCom"
    x: 250; y: 250; width: 240; height: 120

    Item {
        objectName: "obj_bubble"
        anchors.fill: parent
        visible: false

        Box { x: 8; y: parent.height - 8; width: 9; height: 9; radius: 5; color: Theme.white; outline: 2 }
        Box { x: 18; y: parent.height - 22; width: 15; height: 15; radius: 8; color: Theme.white; outline: 2 }
        Box {
            anchors { bottom: parent.bottom; bottomMargin: 24 }
            width: Math.max(64, lines.width + 28); height: lines.height + 16
            radius: 18; color: "#F0FFFFFF"; outline: 2

            Column {
                id: lines
                anchors.centerIn: parent
                spacing: 2

                Label { objectName: "txt_think1"; size: 15; color: Theme.muted; opacity: 0.7 }
                Label { objectName: "txt_think2"; size: 15; color: Theme.muted }
                Label { objectName: "txt_think3"; size: 17 }
            }
        }
    }
}
