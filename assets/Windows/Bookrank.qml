import QtQuick
import Kit

// The twenty best-known books.
Panel {
    Overlay {}
    Dialog {
        title: "名作榜"
        height: 760

        Repeater {
            model: 10
            Well { required property int index; y: 4 + index * 68; width: 432; height: 34; radius: 10 }
        }
        Repeater {
            model: 3
            Sprite { required property int index; x: 18; y: 5 + index * 34; width: 26; height: 32; source: "Stages/parts/trophy_" + (index + 1) }
        }
        Label {
            objectName: "Ranklist"
            x: 60; y: 9; width: 360; height: 680
            fit: false; lineHeightMode: Text.FixedHeight; lineHeight: 34; verticalAlignment: Text.AlignTop
        }
    }
}
