import QtQuick
import Kit

// One slot of a reel.
View {
    component: "SingleLotterySlotView"
    width: 100
    height: 100

    Sprite { objectName: "img_awardIcon"; anchors { fill: parent; margins: 6 } }
    Title { objectName: "txt_multi"; anchors.fill: parent; size: 60; centred: true; color: Theme.red }
}
