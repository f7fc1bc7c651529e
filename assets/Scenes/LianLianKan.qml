import QtQuick
import Kit
import "../DevTools"

// The tile-matching prototype.
Bench {
    component: "LianLianKan"
    title: "连连看"
    help: "先后点两格，找到的路径会写进日志"

    Frame { x: 8; y: 188; width: 524; height: 624; color: Theme.wood }
    Item { objectName: "startPos"; x: 45; y: 775 }
    Item { objectName: "rectParent"; anchors.fill: parent }
}
