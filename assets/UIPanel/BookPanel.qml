import QtQuick
import Kit

// A book's details, honours and text, and the reward of a book just finished.
Panel {
    component: "BookPanel"
    isRepeatable: false

    // A caption and its value in one patch.
    component Fact: Well {
        property alias caption: captionLabel.text
        property alias valueName: value.objectName
        width: 212; height: 36; radius: 10
        Label { id: captionLabel; x: 10; width: 44; height: 36; size: 16; color: Theme.muted }
        Title { id: value; x: 56; width: parent.width - 64; height: 36; size: 20 }
    }

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "作品详情"
        height: 900

        Well {
            width: 432; height: 142

            Item {
                x: 10; y: 10; width: 84; height: 124

                Sprite { width: 84; height: 122; source: "Main/serial/cover" }
                Sprite { objectName: "img_bookType"; x: 28; y: 50; width: 38; height: 38 }
                Box {
                    x: 50; y: 82; width: 32; height: 32; radius: 16; outline: 2; color: Theme.cream
                    Sprite { objectName: "img_bookTheme"; x: 4; y: 4; width: 24; height: 24 }
                }
            }
            Title { objectName: "txt_bookName"; x: 104; y: 6; width: 318; height: 38; size: 28 }
            Label { objectName: "txt_writerName"; x: 106; y: 44; width: 200; height: 26; size: 18; color: Theme.muted }
            Label { x: 106; y: 76; width: 80; height: 26; size: 16; color: Theme.brown; text: "题材契合" }
            Row { objectName: "trans_grid_fitStar"; x: 186; y: 76; height: 26; spacing: 1 }
            Label { x: 106; y: 106; width: 80; height: 26; size: 16; color: Theme.brown; text: "写作功力" }
            Row { objectName: "trans_grid_skillStar"; x: 186; y: 106; height: 26; spacing: 1 }
        }
        Grid {
            y: 150; columns: 2; columnSpacing: 8; rowSpacing: 4

            Fact { caption: "类型"; valueName: "txt_type" }
            Fact { caption: "题材"; valueName: "txt_theme" }
            Fact { caption: "主角"; valueName: "txt_mainCharacterName" }
            Fact { caption: "字数"; valueName: "txt_ziShu" }
            Fact { caption: "章节"; valueName: "txt_chapterNum" }
            Fact { caption: "看过"; valueName: "txt_dingYue" }
            Fact { caption: "订阅"; valueName: "txt_fuFei" }
            Fact { caption: "评分"; valueName: "tmp_score" }
        }
        Row {
            y: 314; spacing: 8
            Tab { objectName: "btn_showHonourView"; width: 150; text: "角色与荣誉" }
            Tab { objectName: "btn_showNovelContent"; width: 150; text: "正文" }
        }
        Button { objectName: "btn_thanksTips"; x: 316; y: 314; width: 116; height: 48; tone: "teal"; text: "鸣谢" }

        Item {
            objectName: "trans_root_honourWall"
            y: 370; width: 432; height: 458

            Scroll {
                anchors.fill: parent

                Column {
                    width: 432; spacing: 8

                    Heading { text: "最受欢迎的角色" }
                    Column { objectName: "trans_characterLikedSingles"; width: 432; spacing: 6 }
                    Heading { text: "荣誉墙" }
                    Column { id: honours; objectName: "trans_honourGrid"; width: 432; spacing: 8 }
                    Label {
                        visible: honours.visibleChildren.length === 0
                        width: 432; height: 48; size: 18; color: Theme.muted; centred: true
                        text: "这本书还没有上过荣誉墙。"
                    }
                }
            }
        }
        Item {
            objectName: "trans_root_novelContent"
            y: 370; width: 432; height: 458
            clip: true
            visible: false

            Label {
                objectName: "txt_noNovel"
                anchors.fill: parent
                size: 20; wrap: true; centred: true; color: Theme.muted
                text: "这本书没有留下正文。"
            }
            // The page in front is the last child; a turn slides one over the other.
            Item {
                objectName: "trans_pages"
                width: 432; height: 458

                Box {
                    objectName: "trans_page1"
                    width: 432; height: 458; radius: 14; outline: 2; outlineColor: Theme.wood; color: "#FFFDF8"

                    Label {
                        objectName: "txtpa_novelContent"
                        property string component: "TextPageAdjust"
                        property int pageLineLimit: 14
                        x: 18; y: 14; width: 396; height: 410
                        size: 20; wrap: true; fit: false; verticalAlignment: Text.AlignTop; color: Theme.ink
                    }
                    Label { x: 18; y: 428; width: 396; height: 24; size: 15; centred: true; color: Theme.muted; text: "轻点书页，翻页按钮就出来了" }
                }
                Box {
                    objectName: "trans_page0"
                    width: 432; height: 458; radius: 14; outline: 2; outlineColor: Theme.wood; color: "#FFFDF8"

                    Label {
                        objectName: "txtpa_novelContent"
                        property string component: "TextPageAdjust"
                        property int pageLineLimit: 14
                        x: 18; y: 14; width: 396; height: 410
                        size: 20; wrap: true; fit: false; verticalAlignment: Text.AlignTop; color: Theme.ink
                    }
                    Label { x: 18; y: 428; width: 396; height: 24; size: 15; centred: true; color: Theme.muted; text: "轻点书页，翻页按钮就出来了" }
                }
            }
            TapArea { objectName: "btn_showNovelOperation"; anchors.fill: parent }
            Item {
                objectName: "trans_novelOperation"
                y: 362; width: 432; height: 96
                clip: true
                visible: false

                Box {
                    objectName: "bg_novelOperation"
                    y: 80; width: 432; height: 96; radius: 14; outline: 2; color: Theme.cream

                    Title { objectName: "txt_readerChapter"; x: 12; y: 4; width: 300; height: 28; size: 18; color: Theme.brown }
                    Button { objectName: "btn_hideNovelOperation"; x: 380; y: 2; width: 48; height: 44; tone: "cream"; icon: "ICON/ui/arrow_down"; visible: false }
                    Row {
                        x: 8; y: 44; spacing: 8
                        Button { objectName: "btn_showNovelPreviousChapter"; width: 98; height: 44; tone: "teal"; text: "上一章" }
                        Button { objectName: "btn_showNovelPreviousPage"; width: 98; height: 44; tone: "teal"; text: "上一页" }
                        Button { objectName: "btn_showNovelNextPage"; width: 98; height: 44; tone: "teal"; text: "下一页" }
                        Button { objectName: "btn_showNovelNextChapter"; width: 98; height: 44; tone: "teal"; text: "下一章" }
                    }
                }
            }
        }
    }

    // The reward of a book just finished, over the details until it is taken.
    Item {
        objectName: "trans_finishReward"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.dim }
        Blocker { anchors.fill: parent }
        Frame {
            anchors.centerIn: parent
            width: 460; height: 380; radius: 24

            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -28; text: "完本奖励" }
            Label {
                objectName: "txt_rewardDes"
                x: 24; y: 48; width: 412; height: 84
                size: 20; wrap: true; centred: true; color: Theme.brown
            }
            Flow { objectName: "trans_rewardGrid"; x: 24; y: 140; width: 412; height: 150; spacing: 8 }
            Button {
                objectName: "btn_closeOnFinishAwardPanel"
                anchors { bottom: parent.bottom; bottomMargin: 20; horizontalCenter: parent.horizontalCenter }
                width: 220; tone: "gold"; text: "收下奖励"
            }
        }
    }
}
