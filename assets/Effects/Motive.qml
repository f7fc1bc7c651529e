import QtQuick
import Kit

// A word of encouragement over the book-creation screen. Whoever opens it binds its cross.
Panel {
    Overlay {}
    Dialog {
        height: 300
        title: "为什么写作"

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 96; height: 96; source: "ICON/ui/pencil" }
        Label {
            y: 116; width: parent.width; height: 104
            wrap: true; centred: true
            text: "为了房租，为了催更的读者，\n也为了心里那个非讲不可的故事。"
        }
    }
}
