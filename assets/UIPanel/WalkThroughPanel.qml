import QtQuick
import Kit

// The editor's advice on how to get started.
Panel {
    component: "WalkThroughPanel"
    isRepeatable: false

    component Tip: Row {
        property alias icon: picture.source
        property alias caption: head.text
        property alias text: body.text
        width: 408; spacing: 10
        Sprite { id: picture; width: 44; height: 44 }
        Column {
            width: 354; spacing: 2
            Title { id: head; width: 354; height: 30; size: 21; color: Theme.brown }
            Label { id: body; width: 354; size: 17; wrap: true; fit: false }
        }
    }

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "新手攻略"
        height: 820

        Row {
            spacing: 12
            Box {
                width: 120; height: 120; radius: 60; outline: Theme.outline; color: Theme.cream
                Sprite { objectName: "img_bianjiIcon"; anchors.fill: parent; anchors.margins: 6 }
            }
            Frame {
                y: 10; width: 300; height: 100; radius: 18
                Label {
                    anchors { fill: parent; margins: 12 }
                    size: 17; wrap: true
                    text: "我是你的责任编辑。写书是长跑，先把这几条记牢，少走弯路！"
                }
            }
        }
        Well {
            y: 136; width: parent.width; height: parent.height - 136

            Scroll {
                objectName: "scroll_text"
                anchors { fill: parent; margins: 12 }
                Column {
                    width: 408; spacing: 14
                    Tip { icon: "ICON/ui/pencil"; caption: "先打稿，再连载"; text: "开新书要先选类型、题材和网站，打稿完成后才能发布第一章。题材和类型越搭，评分越高。" }
                    Tip { icon: "ICON/ui/energy"; caption: "体力最金贵"; text: "写作、出门、学习都花体力。晚上记得睡觉，一觉醒来体力满满。" }
                    Tip { icon: "ICON/ui/bulb"; caption: "灵感决定质量"; text: "每章投入的灵感越多，评分越好。灵感不够就出门走走，或者玩会儿手机游戏。" }
                    Tip { icon: "ICON/ui/contract"; caption: "签约与上架"; text: "章节和评分达标后，网站会来信邀你签约、上架。打开手机的邮件就能查看。" }
                    Tip { icon: "ICON/ui/ticket"; caption: "冲月票榜"; text: "上架后读者会投月票，月底排名靠前就能拿奖。手机里的书站可以随时看榜。" }
                    Tip { icon: "ICON/ui/house"; caption: "按时交房租"; text: "每月5号交房租。钱不够时房东会催，攒点积蓄，别让自己流落街头。" }
                    Tip { icon: "ICON/ui/star"; caption: "一步步往上走"; text: "粉丝够了就能去更大的网站。学习提升四项能力，才能在高级网站站稳脚跟。" }
                }
            }
        }
    }
}
