import QtQuick
import Inkyears

// A dialog's frame, centred, with its title ribbon and close button. Children go into its padded body.
// The frame is the node "trans_content", the title "txt_title" and the cross "btn_close", unless renamed.
Item {
    id: dialog

    default property alias content: body.data
    property alias title: ribbon.text
    property string titleName: "txt_title"
    property string closeName: "btn_close"
    property bool titled: true
    property bool closable: true
    property int padding: 24
    property alias color: frame.color

    objectName: "trans_content"
    width: 480
    height: 400
    anchors.centerIn: parent

    Blocker { anchors.fill: parent }
    Frame { id: frame; anchors.fill: parent; radius: 24 }
    Item {
        id: body
        anchors { fill: parent; margins: dialog.padding; topMargin: dialog.titled ? 48 : dialog.padding }
    }
    Ribbon {
        id: ribbon
        visible: dialog.titled
        labelName: dialog.titled ? dialog.titleName : ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: -28
    }
    CloseButton {
        objectName: dialog.closable ? dialog.closeName : ""
        visible: dialog.closable
        x: Math.min(dialog.width - 38, (540 + dialog.width) / 2 - 52)
        y: -12
    }
}
