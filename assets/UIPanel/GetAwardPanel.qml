import QtQuick
import Kit

// Shows rewards that were just given. A tap anywhere closes it.
Panel {
    component: "GetAwardPanel"

    Overlay { objectName: "btn_emptyClose" }
    Item {
        objectName: "trans_content"
        anchors.centerIn: parent
        width: Math.max(340, cells.width + 48)
        height: Math.max(85, cells.height) + 80

        Sprite { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } source: "UIPanel/Common/rays" }
        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: -116; width: 104; height: 104; source: "ICON/ui/gift" }
        Frame { anchors.fill: parent; radius: 24 }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -28; text: "恭喜获得" }
        Grid {
            id: cells
            objectName: "trs_grid"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 52
            columns: 4
            spacing: 16
        }
        Label {
            anchors { top: parent.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
            size: 18; color: Theme.cream; text: "点击空白处关闭"
        }
    }
}
