import QtQuick
import Kit

// One part's tab in the avatar editor.
View {
    component: "CharacterCustEditSingleView"
    width: 68; height: 76

    Card {
        objectName: "btn_type"
        anchors.fill: parent
        Sprite { objectName: "img_icon"; x: 14; y: 4; width: 40; height: 40 }
        Label { objectName: "txt_name"; x: 2; y: 48; width: 64; height: 24; size: 15; centred: true }
    }
}
