import QtQuick
import Kit

// The colour of the chosen part; a tap opens its palette.
View {
    component: "CharacterCustChooseColorSingleView"
    width: 102; height: 102

    Card {
        objectName: "btn_color"
        anchors.fill: parent

        Box { objectName: "img_color"; x: 21; y: 10; width: 60; height: 60; radius: 30; outline: Theme.outline }
        Sprite { x: 62; y: 46; width: 32; height: 32; source: "ICON/ui/palette" }
        Label { x: 2; y: 72; width: 98; height: 26; size: 16; centred: true; text: "换颜色" }
    }
}
