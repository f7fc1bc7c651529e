import QtQuick
import Kit

// The chapter being written, typed out over the book page as the writer works, with a character who speaks a line.
Panel {
    component: "ThemeNovelContentPanel"
    isRepeatable: false

    Item {
        x: 10; y: 498; width: 520; height: 140

        Box { x: 3; y: 6; width: 520; height: 140; radius: 18; color: Theme.shadow }
        Box {
            width: 520; height: 140; radius: 18; outline: Theme.outline; color: "#FFFDF6"

            Repeater {
                model: 4
                Rectangle { required property int index; x: 14; y: 67 + index * 22; width: 330; height: 1.5; color: "#EADBC6" }
            }
            Rectangle { x: 30; y: 44; width: 2; height: 90; color: "#F2B8A8" }
        }

        // The mode switch: the knob slides toward the mode chosen.
        TapArea {
            objectName: "btn_modeSwitch"
            x: 10; y: 2; width: 200; height: 44

            Box {
                objectName: "trans_modeTrack"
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
            property int pageLineLimit: 4
            x: 36; y: 45; width: 308; height: 88
            size: 18; wrap: true; fit: false; verticalAlignment: Text.AlignTop
            lineHeightMode: Text.FixedHeight; lineHeight: 22
        }
        Button { objectName: "btn_continue"; x: 212; y: 2; width: 156; height: 44; tone: "gold"; text: "读下一页"; visible: false }
        Sprite {
            objectName: "obj_anim_continuePlz"
            x: 336; y: 18; width: 40; height: 40; rotation: -30
            source: "ICON/ui/finger"; visible: false
        }

        // A character of the novel speaks.
        Item {
            objectName: "obj_stageLine"
            x: 352; y: 40; width: 160; height: 98
            visible: false

            Box {
                x: 64; y: 0; width: 96; height: 94; radius: 14; outline: 2; color: Theme.highlight
                Box { x: -6; y: 24; width: 14; height: 14; radius: 3; rotation: 45; color: Theme.highlight; outline: 2 }
                Rectangle { x: 1; y: 20; width: 10; height: 22; color: Theme.highlight }
                Label { objectName: "txt_stageLineWords"; x: 6; y: 4; width: 86; height: 86; size: 15; wrap: true }
            }
            Box {
                x: 0; y: 0; width: 58; height: 56; radius: 14; outline: 2; color: Theme.cream
                Item { objectName: "trans_custSingle"; x: 2; y: 2; width: 54; height: 52 }
                Sprite { objectName: "img_hand"; x: 38; y: 32; width: 24; height: 24; source: "Main/serial/hand" }
            }
            Title { objectName: "txt_charName"; x: 0; y: 58; width: 62; height: 22; size: 17 }
            Label { objectName: "txt_charCareer"; x: 0; y: 78; width: 62; height: 20; size: 15; color: Theme.muted }
        }
    }
}
