import QtQuick
import Kit

// The strategy for the coming chapters: first its two halves, then one of three effects.
Panel {
    component: "CCC"

    component Slot: Card {
        width: 132; height: 148

        Sprite { objectName: "img_choosed"; x: 18; y: 12; width: 96; height: 96; source: "ICON/Strategy/bg_celue_kuang" }
        Title { objectName: "txt_choosed"; y: 108; width: parent.width; height: 34; size: 26; centred: true }
    }
    component Half: Button {
        id: half
        property string picture
        property string name
        property string gain

        width: 136; height: 156; tone: "cream"

        Column {
            y: half.pressed ? 18 : 14; width: parent.width

            Sprite { x: 32; width: 72; height: 72; source: half.picture }
            Title { width: parent.width; height: 32; centred: true; text: half.name }
            Label { width: parent.width; size: 15; centred: true; color: Theme.muted; text: half.gain }
        }
    }

    Overlay {}
    Dialog {
        height: 704
        title: "更新策略"
        closable: false

        Item {
            objectName: "trans_Title"
            anchors.fill: parent

            Heading { text: "后面的剧情怎么写？" }
            Slot { objectName: "btn_choosed1"; x: 52; y: 40 }
            Sprite { x: 196; y: 94; width: 40; height: 40; source: "ICON/ui/plus" }
            Slot { objectName: "btn_choosed2"; x: 248; y: 40 }
            Label {
                y: 198; width: parent.width; height: 28
                size: Theme.small; centred: true; color: Theme.muted
                text: "点选两个策略，可以重复；点上面的格子可以取下"
            }
            Row {
                y: 236; spacing: 12

                Half { objectName: "btn_single1"; picture: "ICON/Strategy/img_celue_pudian"; name: "铺垫"; gain: "节省灵感" }
                Half { objectName: "btn_single2"; picture: "ICON/Strategy/img_celue_tuijin"; name: "推进"; gain: "加快码字" }
                Half { objectName: "btn_single3"; picture: "ICON/Strategy/img_celue_tupo"; name: "突破"; gain: "带来订阅" }
            }
            Button {
                objectName: "btn_showFunction"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                width: 260; height: 60; tone: "gold"; icon: "ICON/ui/sparkle"; text: "生成策略"
            }
        }
        Item {
            objectName: "trans_function"
            anchors.fill: parent
            visible: false

            Heading { text: "选择一个额外效果" }
            Scroll {
                y: 40; width: parent.width; height: 352
                Column { objectName: "trans_grid"; spacing: 8 }
            }
            Button {
                objectName: "btn_AD"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                width: 260; icon: "ICON/ui/video"; text: "我全都要"
            }
            Label {
                objectName: "txt_freeAdCount"
                y: parent.height - 10; width: parent.width; height: 22
                size: Theme.small; centred: true; color: Theme.muted
            }
        }
        Box {
            y: 404; width: parent.width; height: 80
            radius: 14; color: "#E3F3F1"; outline: 2; outlineColor: Theme.teal

            Sprite { x: 14; y: 18; width: 44; height: 44; source: "ICON/ui/book" }
            Label {
                objectName: "tmp_strategyDes"
                x: 70; y: 4; width: parent.width - 80; height: 72
                size: 17; wrap: true; fit: true; text: "两个策略的组合决定基础效果"
            }
        }
        ChapterStepper { anchors.horizontalCenter: parent.horizontalCenter; y: 500 }
    }
}
