import QtQuick
import Kit

// One reward: a framed icon with its count. A theme card has the frame of its rarity, and its name.
View {
    id: cell

    readonly property bool card: cardFrame.visible

    component: "SingleAwardView"
    width: 76
    height: 76

    Box { visible: !cell.card; anchors.fill: parent; radius: 13; color: Theme.paper; outline: 2 }
    Sprite { id: cardFrame; objectName: "img_iconBg"; visible: false; anchors { fill: parent; margins: -2 } }
    // Drawn a size up (1.2) for an activity's picture and for fans, and still inside the frame then.
    Sprite {
        objectName: "img_icon"
        anchors { centerIn: parent; verticalCenterOffset: cell.card ? -3 : 0 }
        width: cell.card ? 54 : 56; height: width
    }
    Box { visible: cell.card; y: 62; width: 76; height: 22; radius: 8; color: Theme.paper; outline: 2 }
    Label { objectName: "txt_name"; x: 4; y: 62; width: 68; height: 22; size: 15; centred: true }
    Box {
        visible: count.visible
        x: cell.width - width + 3; y: cell.card ? -10 : cell.height - 19
        width: Math.max(22, count.contentWidth + 12); height: 22
        radius: 11; color: Theme.brown
    }
    Title {
        id: count
        objectName: "tmp_count"
        x: 2; y: cell.card ? -10 : cell.height - 19; width: cell.width - (contentWidth < 10 ? 7 : 5); height: 22
        size: 18; color: Theme.white; horizontalAlignment: Text.AlignRight
    }
    Badge { objectName: "tmp_additional"; visible: false; x: -6; y: -10; width: 44; height: 22; size: 15; tone: "red"; text: "额外" }
    TapArea { objectName: "btn"; anchors.fill: parent }
}
