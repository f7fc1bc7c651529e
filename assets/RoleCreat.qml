pragma ComponentBehavior: Bound

import QtQuick
import Kit

// Character creation: the two writers in their study, over the form that signs one of them up.
Panel {
    component: "RoleCreat"

    component Candidate: TapArea {
        id: candidate
        property bool selected: false
        property alias figure: body.source
        property alias symbol: tag.source
        property alias caption: tag.text
        y: 96; width: 200; height: 308

        Sprite { x: -40; y: -14; width: 280; height: 280; source: "Creation/glory"; visible: candidate.selected }
        Sprite { x: 8; y: 242; source: "Creation/rug"; grey: !candidate.selected }
        Figure { id: body; objectName: "figure"; y: -4; width: 200; height: 280 }
        Box {
            x: 54; y: 276; width: 92; height: 38
            radius: 19; outline: Theme.outline; color: candidate.selected ? Theme.gold : Theme.paper
            Amount { id: tag; anchors.centerIn: parent; size: 20 }
        }
        Sprite { objectName: "chosen"; visible: false; x: 130; y: 262; width: 36; height: 36; source: "ICON/ui/tick" }
    }
    component Caption: Amount { x: 20; size: 22; color: Theme.brown }
    component FamousBook: Label { width: 180; height: 26; size: 17; color: Theme.brown; centred: true }

    Paper { color: Theme.brown }
    Sprite { source: "Creation/study" }
    Rectangle { y: 418; width: 540; height: 3; color: Theme.ink }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 14; text: "创建角色" }
    IconButton { objectName: "btn_back"; x: 14; y: 12; width: 52; source: "ICON/ui/back" }

    Candidate {
        objectName: "btn_male"; x: 36
        figure: "Spine/RoleGenderChoose/male_SkeletonData"; symbol: "ICON/ui/male"; caption: "男生"
    }
    Candidate {
        objectName: "btn_female"; x: 304
        figure: "Spine/RoleGenderChoose/female_SkeletonData"; symbol: "ICON/ui/female"; caption: "女生"
    }

    Frame {
        x: 16; y: 432; width: 508; height: 424; radius: 24

        Caption { y: 30; source: "ICON/ui/pencil"; text: "笔名" }
        Input {
            objectName: "Pname"
            x: 108; y: 20; width: 256; height: 52; size: 22; centred: true
            placeholder: "最多七个汉字"
        }
        Button { objectName: "btn_randomName"; x: 376; y: 19; width: 112; icon: "ICON/ui/dice"; text: "随机" }

        Heading { x: 20; y: 84; width: 468; text: "提笔之前，你是……" }
        Well {
            id: career
            objectName: "careerCard"
            property int page: 0
            property int pages: 0
            x: 60; y: 120; width: 388; height: 208

            ItemCell { iconName: "img_type"; x: 20; y: 12; width: 80 }
            Title { objectName: "txt_career"; x: 116; y: 14; width: 256; height: 42; size: Theme.title }
            Badge { labelName: "txt_theme"; x: 116; y: 60 }
            Box {
                x: 12; y: 102; width: 364; height: 82; radius: 10; color: Theme.paper
                Label { y: 3; width: parent.width; height: 22; size: 15; color: Theme.muted; centred: true; text: "这一行出过的名作" }
                Grid {
                    objectName: "famousBooks"
                    x: 2; y: 26; columns: 2
                    FamousBook { objectName: "book1" }
                    FamousBook { objectName: "book2" }
                    FamousBook { objectName: "book3" }
                    FamousBook { objectName: "book4" }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 192; spacing: 8
                Repeater {
                    model: career.pages
                    Box {
                        required property int index
                        width: index === career.page ? 20 : 8; height: 8; radius: 4
                        color: index === career.page ? Theme.teal : Theme.wood
                    }
                }
            }
        }
        SpriteButton { objectName: "btn_lastCareer"; x: 10; y: 188; width: 46; height: 72; source: "ICON/ui/arrow_left" }
        SpriteButton {
            objectName: "btn_nextCareer"
            x: 452; y: 188; width: 46; height: 72; source: "ICON/ui/arrow_right"
            RedDot { objectName: "careerRedPoint"; anchors { topMargin: 6; rightMargin: 0 } }
        }

        Button {
            objectName: "btn_difficulty"
            x: 20; y: 348; width: 144; icon: "ICON/ui/refresh"
            RedDot { objectName: "difficultyRedPoint"; visible: false }
        }
        Label { objectName: "txt_difficulty"; x: 180; y: 344; width: 308; height: 62; size: 18; color: Theme.muted }
    }

    Button {
        objectName: "btn_create"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 876; width: 300; height: 68; size: Theme.title
        tone: "gold"; icon: "ICON/ui/book"; text: "开始写作生涯"
    }
}
