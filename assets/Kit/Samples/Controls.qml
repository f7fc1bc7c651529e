import QtQuick
import Kit

// Every other kit widget, side by side.
Panel {
    Paper {}
    Overlay {}
    Dialog {
        title: "写作设置"
        height: 740

        Column {
            width: parent.width
            spacing: 16

            Row {
                spacing: 12
                Input { objectName: "input"; width: 300; placeholder: "给新书起个名字"; maximumLength: 8 }
                Button { objectName: "btn_dice"; width: 120; height: 50; icon: "ICON/ui/dice"; text: "随机" }
            }
            Label {
                objectName: "txt_note"
                width: parent.width; wrap: true; rich: true
                text: "灵感不会自己敲门，但编辑会。今天也要<font color='#D22F2F'>好好更新</font>，别让读者等到天亮。"
            }
            Heading { text: "本书数据" }
            Row {
                spacing: 8
                Stat { width: 102; caption: "评分"; text: "8.4"; textColor: Theme.red }
                Stat { width: 102; caption: "看过"; text: "3.26万" }
                Stat { width: 102; caption: "收藏"; text: "4120" }
                Stat { width: 102; caption: "新书榜"; text: "第7位" }
            }
            Row {
                spacing: 16
                ItemCell { objectName: "cell"; source: "ICON/ui/gift"; text: "12" }
                IconButton { source: "ICON/ui/phone"; text: "手机"; RedDot {} }
                Badge { y: 24; text: "新人作者" }
                Stamp { y: 20; text: "已签约" }
            }
            Card { height: 60; selected: true; Label { anchors.centerIn: parent; text: "每天两更，风雨无阻" } }
            Row {
                spacing: 32
                Switch { objectName: "switch"; checked: true }
                CheckBox { objectName: "check"; text: "不再提醒"; checked: true }
            }
            Slider { objectName: "slider"; width: parent.width; value: 0.6 }
            Bar { objectName: "bar"; width: parent.width; height: 24; fill: 0.3; text: "900 / 3000"; tint: Theme.green }
            Row {
                spacing: 16
                Button { objectName: "btn_video"; width: 208; icon: "ICON/ui/video"; text: "双倍领取" }
                Button { objectName: "btn_ok"; width: 208; tone: "gold"; text: "开始写作" }
            }
        }
    }
}
