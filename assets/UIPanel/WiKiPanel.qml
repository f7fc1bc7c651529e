import QtQuick
import Kit

// The writer's profile: portrait, standing, skills and every book so far.
Panel {
    component: "WiKiPanel"
    isRepeatable: false

    component Skill: Well {
        property alias icon: picture.source
        property alias caption: head.text
        property alias name: value.objectName
        width: 102; height: 88; radius: 14
        Sprite { id: picture; x: 6; y: 8; width: 34; height: 34 }
        Title { id: value; x: 42; y: 8; width: 56; height: 34; size: 26; color: Theme.brown; centred: true }
        Label { id: head; x: 4; y: 50; width: 94; height: 28; size: 16; color: Theme.muted; centred: true }
    }
    component Figure2: Well {
        property alias caption: head.text
        property alias name: value.objectName
        width: 211; height: 58; radius: 12
        Label { id: head; x: 10; y: 4; width: 191; height: 22; size: 15; color: Theme.muted }
        Title { id: value; x: 10; y: 24; width: 191; height: 30; size: 22 }
    }

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "作家档案"
        titleName: "txt_panelTitle"
        height: 900

        Row {
            spacing: 8
            Tab { objectName: "btn_introTab"; text: "档案"; selected: true }
            Tab { objectName: "btn_rankTab"; text: "财富榜" }
        }

        Item {
            objectName: "trans_rank"
            y: 60; width: parent.width; height: parent.height - 60
            visible: false

            Well {
                width: parent.width; height: 56; color: Theme.highlight
                Sprite { x: 12; y: 8; width: 40; height: 40; source: "ICON/ui/trophy" }
                Title { objectName: "txt_rankLabel"; x: 62; y: 8; width: 240; height: 40; size: 26; color: Theme.red }
                Label { x: 250; y: 8; width: 170; height: 40; size: 15; color: Theme.muted; horizontalAlignment: Text.AlignRight; text: "按身家排名" }
            }
            Scroll {
                y: 68; width: parent.width; height: parent.height - 136
                Column { objectName: "trans_rankGrid"; width: 432; spacing: 8 }
            }
            // The older windows: what the internet says of the writer among the rich, and the best-known books.
            Row {
                y: parent.height - 56; spacing: 12
                Button { objectName: "btn_roleMessage"; width: 210; height: 52; icon: "ICON/ui/comment"; text: "作家小传" }
                Button { objectName: "btn_bookRank"; width: 210; height: 52; icon: "ICON/ui/medal"; text: "名作榜" }
            }
        }

        Item {
            objectName: "trans_intro"
            y: 60; width: parent.width; height: parent.height - 60

            Item {
                width: 112; height: 112
                Box { anchors.fill: parent; radius: 56; outline: Theme.outline; color: Theme.cream }
                Sprite { objectName: "img_icon"; x: 10; y: 10; width: 92; height: 92 }
                Sprite { objectName: "img_headFrame"; anchors.fill: parent }
            }
            Title { objectName: "txt_roleName"; x: 126; y: 0; width: 246; height: 40; size: 30 }
            SpriteButton { objectName: "btn_rename"; x: 380; y: -2; width: 48; height: 48; source: "ICON/ui/pencil" }
            Row {
                x: 126; y: 44; spacing: 8
                Sprite { width: 28; height: 28; source: "ICON/ui/crown" }
                Label { objectName: "txt_title"; width: 260; height: 28; size: 19; color: Theme.brown }
            }
            Row { objectName: "trans_starGrid"; x: 126; y: 78; spacing: 2 }

            Grid {
                y: 124; columns: 4; spacing: 8
                Skill { icon: "ICON/property/skill_character"; caption: "角色塑造"; name: "txt_roleEnvirSkill" }
                Skill { icon: "ICON/property/skill_trope"; caption: "套路运用"; name: "txt_roleRoleSkill" }
                Skill { icon: "ICON/property/skill_pacing"; caption: "节奏把握"; name: "txt_roleStorySkill" }
                Skill { icon: "ICON/property/skill_outline"; caption: "大纲构架"; name: "txt_rolePenSkill" }
            }
            Grid {
                y: 222; columns: 2; spacing: 10
                Figure2 { caption: "钱包"; name: "txt_money" }
                Figure2 { caption: "粉丝"; name: "txt_fans" }
                Figure2 { caption: "累计字数"; name: "txt_ziShu" }
                Figure2 { caption: "码字天数"; name: "txt_playTime" }
            }
            Well {
                // A long name breaks over two lines.
                y: 356; width: parent.width; height: 84
                Label { x: 12; y: 4; height: 24; size: 15; color: Theme.muted; text: "代表作" }
                Title { objectName: "txt_representBook1"; x: 12; y: 28; width: 200; height: 50; size: 21; wrap: true; fit: true; color: Theme.red }
                Title { objectName: "txt_representBook2"; x: 218; y: 28; width: 200; height: 50; size: 21; wrap: true; fit: true; color: Theme.brown }
            }
            Row {
                y: 450; spacing: 8
                Heading { width: 256; text: "我的作品" }
                Button { objectName: "btn_finishedBooks"; y: -8; width: 116; height: 44; icon: "ICON/ui/books"; text: "完结录" }
                SpriteButton { objectName: "btn_tip"; y: -8; width: 44; height: 44; source: "ICON/ui/question" }
            }
            Scroll {
                objectName: "scroll_books"
                y: 494; width: parent.width; height: parent.height - 494
                Column { objectName: "trans_bookGrid"; width: 432; spacing: 12 }
            }
            Column {
                objectName: "trans_noBook"
                y: 520; width: parent.width; spacing: 10
                Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110; source: "ICON/ui/pencil"; grey: true }
                Label { width: parent.width; height: 30; size: 19; color: Theme.muted; centred: true; text: "还没有作品，去写下第一本书吧" }
            }
        }
    }
}
