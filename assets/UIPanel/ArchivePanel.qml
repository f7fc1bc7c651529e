import QtQuick
import Kit

// The six save slots.
Panel {
    component: "ArchivePanel"
    isRepeatable: false

    Overlay { objectName: "EmptyClose" }
    Dialog {
        width: 508; height: 836
        anchors.verticalCenterOffset: 12
        padding: 20
        title: "存档"
        closeName: "btn_back"

        Column { objectName: "Content"; width: parent.width; spacing: 8 }
        Label {
            objectName: "txt_hint"
            anchors.bottom: parent.bottom
            width: parent.width; height: 56
            size: Theme.small; color: Theme.muted; centred: true; wrap: true
            text: "每个游戏日早上8点自动存档\n成就与金手指由所有存档共享"
        }
        Row {
            objectName: "obj_gameButtons"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            // Three across when the window's close button asks.
            readonly property bool three: quitUnsaved.visible
            spacing: three ? 12 : 20

            Button { objectName: "btn_backGame"; width: parent.three ? 136 : 200; icon: "ICON/ui/back"; text: "返回游戏" }
            Button {
                id: quitUnsaved
                objectName: "btn_quitUnsaved"; width: 148; text: "不保存退出"
            }
            Button {
                objectName: "btn_saveAndQuit"; width: parent.three ? 172 : 220
                tone: "gold"; icon: "ICON/ui/save"; text: "保存并退出"
            }
        }
    }
}
