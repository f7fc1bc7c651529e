import QtQuick
import Kit

// A dialog with tabs and a list, made only of kit widgets.
Panel {
    Paper {}
    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        title: "任务"
        height: 664

        Row {
            spacing: 8
            Tab { objectName: "tab_daily"; text: "日常"; selected: true }
            Tab { objectName: "tab_feats"; text: "成就" }
        }
        Scroll {
            objectName: "scroll"
            anchors { fill: parent; topMargin: 64 }

            Column {
                objectName: "content"
                spacing: 12
                TaskRow { icon: "ICON/ui/book"; name: "初露锋芒"; goal: "累计更新20章"; progress: 1; reward: "200" }
                TaskRow { icon: "ICON/ui/fans"; name: "小有名气"; goal: "粉丝达到1000人"; progress: 0.64; reward: "400" }
                TaskRow { icon: "ICON/ui/house"; name: "安居乐业"; goal: "购买3件家具"; progress: 0.33; reward: "600" }
                TaskRow { icon: "ICON/ui/books"; name: "洛阳纸贵"; goal: "签售一部作品"; reward: "800"; open: false }
                TaskRow { objectName: "last"; icon: "ICON/ui/film"; name: "搬上银幕"; goal: "改编一部电影"; reward: "5000" }
            }
        }
    }
}
