import QtQuick
import Kit

// The card under the house: its frame and tabs, the role page, and the bars of the chapter being written.
Item {
    id: pages

    property bool writing: false

    anchors.fill: parent

    Frame { x: 8; y: 640; width: 524; height: 200; radius: 20; Blocker { anchors.fill: parent } }
    PageTab {
        objectName: "btn_roleTag"; x: 28; y: 599; source: "ICON/ui/pencil"; text: "作者"; selected: true

        RedDot { objectName: "obj_rolePageBtnRedPointUI"; anchors.topMargin: 6; visible: false }
    }
    PageTab { objectName: "btn_bookTag"; x: 124; y: 599; source: "ICON/ui/book"; text: "作品"; visible: false }
    TapArea {
        objectName: "Hottt"
        property string component: "TheSingleView"
        x: 220; y: 598; width: 80; height: Theme.touch
        visible: false

        Box { x: 10; y: 11; width: 70; height: 26; radius: 13; outline: 2; color: Theme.paper }
        Sprite { y: 7; width: 30; height: 30; source: "ICON/ui/fire" }
        Title { objectName: "txt_hot"; x: 28; y: 11; width: 48; height: 26; size: 17; centred: true; color: Theme.red }
    }

    Item {
        objectName: "rolePage"
        x: 20; y: 651; width: 500; height: 148

        RoleStat { objectName: "Fans"; source: "ICON/property/fans"; caption: "粉丝"; labelName: "Fansnumber"; color: Theme.highlight }
        RoleStat {
            objectName: "WriteSpeed"; x: 254
            source: "ICON/property/speed"; caption: "码字速度"; labelName: "txt_writeSpeed"; color: Theme.highlight
        }
        Grid {
            objectName: "trans_roleSkill"
            y: 51; columns: 2; columnSpacing: 8; rowSpacing: 5

            RoleStat { objectName: "RoleSkill"; source: "ICON/property/skill_character"; caption: "角色塑造"; labelName: "txt_EnvirShow" }
            RoleStat { objectName: "TrickSkill"; source: "ICON/property/skill_trope"; caption: "套路运用"; labelName: "txt_RoleShow" }
            RoleStat { objectName: "RhythmSkill"; source: "ICON/property/skill_pacing"; caption: "节奏把握"; labelName: "txt_StoryShow" }
            RoleStat { objectName: "OutlineSkill"; source: "ICON/property/skill_outline"; caption: "大纲构架"; labelName: "txt_PenShow" }
        }
    }

    Label {
        visible: !pages.writing
        x: 20; y: 804; width: 500; height: 26
        size: 17; centred: true; color: Theme.muted; text: "稿纸还空着，点「创作」开一本新书吧"
    }
    Row {
        objectName: "trans_writeProcess"
        property string component: "WritingBars"
        x: 20; y: 806; spacing: 4
        visible: false

        StageBar { width: 96; doneName: "img_gouSiProcess"; expectedName: "img_preGouSiProcess"; tint: Theme.gold; text: "构思" }
        StageBar { width: 164; doneName: "img_writeProcess1"; expectedName: "img_preWriteProcess1"; tint: "#5CC4CC"; text: "上半" }
        StageBar { width: 164; doneName: "img_writeProcess2"; expectedName: "img_preWriteProcess2"; tint: "#5CC4CC"; text: "下半" }
        Label { objectName: "txt_writeStatus"; width: 64; height: 24; size: 18; centred: true }
    }
}
