import QtQuick
import Kit

// The running serial's milestones: what it has reached and what it still waits for, and the way to finish it.
Panel {
    // One milestone: its picture, its name, and either the reached mark or what it waits for.
    component Milestone: Box {
        id: row
        property bool reached: false
        property alias source: picture.source
        property alias caption: name.text
        property alias condition: waiting.text
        width: 432; height: 64; radius: 14; outline: 2
        outlineColor: reached ? Theme.deepGreen : Theme.wood
        color: reached ? "#E4F2D8" : Theme.cream

        Box {
            x: 8; y: 8; width: 48; height: 48; radius: 12; outline: 2; color: row.reached ? Theme.green : Theme.paper
            Sprite { id: picture; x: 6; y: 6; width: 36; height: 36; grey: !row.reached }
        }
        Title { id: name; x: 66; y: row.reached ? 16 : 4; width: 120; height: 28; size: 22; color: row.reached ? Theme.deepGreen : Theme.brown }
        Label {
            id: waiting
            objectName: "Text"
            x: 66; y: 30; width: 356; height: 30; size: 16; color: Theme.muted
        }
        Sprite { objectName: "CompletedImg"; x: 300; y: 10; width: 44; height: 44; source: "ICON/ui/tick"; visible: false }
        Title { objectName: "CompletedTxt"; x: 348; y: 16; width: 76; height: 32; size: 22; color: Theme.deepGreen; text: "已达成"; visible: false }
    }

    Overlay {}
    Dialog {
        objectName: "ShourI"
        title: "作品进度"
        closeName: "Close"
        height: 700

        Well {
            width: 432; height: 112

            Item {
                objectName: "book"
                x: 10; y: 8; width: 80; height: 96

                Sprite { width: 80; height: 96; source: "Main/serial/cover" }
                Sprite {
                    objectName: "type"
                    x: 24; y: 34; width: 40; height: 40

                    Sprite { objectName: "theme"; x: 22; y: 26; width: 28; height: 28 }
                }
            }
            Title { objectName: "S_Name"; x: 104; y: 14; width: 316; height: 40; size: 30 }
            Label { objectName: "txt_chapterNum"; x: 104; y: 62; width: 316; height: 30; size: 20; color: Theme.brown }
        }
        Column {
            y: 124; spacing: 8

            Milestone { objectName: "OnQianyueBG"; source: "ICON/ui/contract"; caption: "签约"; condition: "评分和人气达到网站的要求，编辑就会寄来合同" }
            Milestone { objectName: "OnShangjiaBG"; source: "ICON/ui/coin"; caption: "上架"; condition: "签约后继续更新，读者够多就能上架收费" }
            Milestone { objectName: "OnRewardBG"; source: "ICON/ui/gift"; caption: "完本奖励"; condition: "签约并写满100章，完结时可领完本奖励" }
            Milestone { objectName: "OnSaleBG"; source: "ICON/ui/books"; caption: "出版"; condition: "口碑出众的书，出版社会上门谈实体书" }
            Milestone { objectName: "OnTvBG"; source: "ICON/ui/tv"; caption: "电视剧"; condition: "出版后热度不减，影视公司会来竞拍改编权" }
            Milestone { objectName: "OnMovieBG"; source: "ICON/ui/film"; caption: "电影"; condition: "成了现象级爆款，大导演自会找上门来" }
        }
        Button {
            objectName: "btn_finish"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 240; tone: "gold"; text: "完结本书"
        }
    }
}
