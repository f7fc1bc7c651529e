import QtQuick
import Kit

// The ground of a stand-alone developer scene: paper, a title and a line of help.
Panel {
    property alias title: ribbon.text
    property alias help: help.text

    Paper {}
    Ribbon { id: ribbon; y: 36; anchors.horizontalCenter: parent.horizontalCenter }
    Label { id: help; y: 900; width: 540; centred: true; size: 18; color: Theme.muted }
}
