import QtQuick
import Kit
import "../DevTools"

// The month-ticket ranking as a race of bars.
Bench {
    property real maxBarWidth: 400
    property real minBarWidth: 190
    property real offset: 68
    property int maxShowRank: 10

    component: "RankAnimPanel"
    title: "月票争霸"
    help: "按 W 键重新开始"

    Frame { x: 12; y: 160; width: 516; height: 712 }
    Amount { labelName: "txt_date"; y: 108; anchors.horizontalCenter: parent.horizontalCenter; source: "ICON/ui/calendar"; text: "即将开始" }
    Item { objectName: "trans_startPos"; x: 270; y: 210 }
    Item { objectName: "trans_singlePrent"; anchors.fill: parent }
}
