import QtQuick
import Kit

// The chapter being written, typed out over the book page as the writer works, with a character who speaks a line.
Panel {
    component: "ThemeNovelContentPanel"
    isRepeatable: false

    Item {
        x: 10; y: 452; width: 520; height: 186

        Box { x: 3; y: 6; width: 520; height: 186; radius: 18; color: Theme.shadow }
        Box {
            width: 520; height: 186; radius: 18; outline: Theme.outline; color: "#FFFDF6"

            Repeater {
                model: 5
                Rectangle { required property int index; x: 14; y: 70 + index * 25; width: 330; height: 1.5; color: "#EADBC6" }
            }
            Rectangle { x: 30; y: 46; width: 2; height: 132; color: "#F2B8A8" }
        }

        // The mode switch: the knob slides toward the mode chosen.
        TapArea {
            objectName: "btn_modeSwitch"
            x: 10; y: 2; width: 200; height: 44

            Box {
                x: 0; y: 7; width: 88; height: 30; radius: 15; outline: 2; color: Theme.cream

                Label { objectName: "txt_nextMode"; x: 8; width: 72; height: 30; size: 15; color: Theme.muted; horizontalAlignment: Text.AlignRight; text: "严谨" }
                Box { objectName: "img_curMode"; x: 25; y: 1; width: 38; height: 28; radius: 14; outline: 2; color: Theme.teal }
            }
            Title { objectName: "txt_curMode"; x: 96; width: 104; height: 44; size: 20; color: Theme.teal; text: "快速模式" }
        }
        Label { x: 214; y: 2; width: 140; height: 44; size: 15; color: Theme.muted; text: "正在写的这一章" }
        Button { objectName: "btn_downClose"; x: 374; y: 4; width: 88; height: 40; tone: "cream"; text: "收起" }
        CloseButton { objectName: "btn_topClose"; x: 472; y: 2 }

        Label {
            objectName: "txtpa_mainContent"
            property string component: "TextPageAdjust"
            property int pageLineLimit: 5
            x: 36; y: 50; width: 308; height: 128
            size: 18; wrap: true; fit: false; verticalAlignment: Text.AlignTop
            lineHeightMode: Text.FixedHeight; lineHeight: 25
        }
        Button { objectName: "btn_continue"; x: 240; y: 138; width: 104; height: 44; tone: "gold"; text: "下一页"; visible: false }
        Sprite {
            objectName: "obj_anim_continuePlz"
            x: 300; y: 118; width: 40; height: 40; rotation: -30
            source: "ICON/ui/finger"; visible: false
        }

        // A character of the novel speaks.
        Item {
            objectName: "obj_stageLine"
            x: 352; y: 46; width: 160; height: 134
            visible: false

            Box {
                x: 0; y: 0; width: 160; height: 70; radius: 14; outline: 2; color: Theme.highlight
                Box { x: 30; y: 62; width: 14; height: 14; radius: 3; rotation: 45; color: Theme.highlight; outline: 2 }
                Rectangle { x: 26; y: 60; width: 22; height: 8; color: Theme.highlight }
                Label { objectName: "txt_stageLineWords"; x: 8; y: 4; width: 144; height: 62; size: 15; wrap: true }
            }
            Box {
                x: 0; y: 76; width: 60; height: 58; radius: 14; outline: 2; color: Theme.cream
                Item { objectName: "trans_custSingle"; x: 2; y: 2; width: 56; height: 54 }
                Sprite { objectName: "img_hand"; x: 40; y: 30; width: 26; height: 26; source: "Main/serial/hand" }
            }
            Title { objectName: "txt_charName"; x: 68; y: 78; width: 92; height: 28; size: 20 }
            Label { objectName: "txt_charCareer"; x: 68; y: 106; width: 92; height: 24; size: 15; color: Theme.muted }
        }
    }
}
