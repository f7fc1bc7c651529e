import QtQuick
import Kit

// A site in an open folder of the phone: its icon and its name.
View {
    component: "SingleNetBtnView"
    width: 88
    height: 116

    TapArea {
        objectName: "btn"
        anchors.fill: parent

        Box { x: 8; y: 4; width: 72; height: 72; radius: 20; color: Theme.shadow }
        Sprite { objectName: "img_icon"; x: 8; y: 0; width: 72; height: 72 }
        Label { objectName: "txt_name"; y: 80; width: 88; height: 28; size: 16; centred: true }
    }
}
