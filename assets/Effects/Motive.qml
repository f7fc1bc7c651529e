import QtQuick
import Kit

// A word of encouragement over the book-creation screen. Whoever opens it binds its cross.
Panel {
    Overlay {}
    Dialog {
        height: 320
        title: "为什么写作"

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 84; height: 84; source: "ICON/ui/pencil" }
        Well {
            y: 96; width: parent.width; height: 148

            Label {
                x: 16; y: 16; width: parent.width - 32; height: 76
                wrap: true; centred: true; color: Theme.brown
                text: "为了房租，为了催更的读者，\n也为了心里那个非讲不可的故事。"
            }
            Label {
                x: 16; y: 104; width: parent.width - 32; height: 28
                size: Theme.small; color: Theme.muted; horizontalAlignment: Text.AlignRight
                text: "—— 写给每一个还在写的人"
            }
        }
    }
}
