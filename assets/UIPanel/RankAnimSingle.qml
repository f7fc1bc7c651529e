import QtQuick
import Kit

// One bar of the ranking race.
View {
    component: "RankAnimSingle"
    width: 484
    height: 52

    Item { objectName: "trans_pos"; y: 26 }
    Item { objectName: "trans_upEndPos"; y: -120 }
    Item { objectName: "trans_downEndPos"; y: 240 }
    Box {
        objectName: "rectTrans_content"
        radius: 12; outline: Theme.outline

        Label { objectName: "txt"; anchors { fill: parent; leftMargin: 12; rightMargin: 8 } size: 18; clip: true }
        Title { objectName: "txt_num"; x: parent.width + 8; height: parent.height }
    }
}
