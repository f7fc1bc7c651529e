import QtQuick
import Kit

// The timing game of an encounter: stop the swinging pointer inside the green zone.
Panel {
    component: "QuickTimeEventPanel"
    isRepeatable: false
    property real pointerMoveSpeed: 72   // degrees a second

    Overlay {}
    Dialog {
        width: 500; height: 560
        title: "拼手速"
        closable: false

        Label {
            y: 8
            width: parent.width; height: 52
            wrap: true; centred: true; size: 18; color: Theme.muted
            text: "点「开始」让指针摆动，\n转进绿色区域时点「停！」"
        }
        Item {
            id: dial
            anchors.horizontalCenter: parent.horizontalCenter
            y: 72
            width: 440; height: 290

            Sprite { anchors.fill: parent; source: "UIPanel/Timing/dial" }
            Sprite { objectName: "easyGameTrans"; anchors.fill: parent; source: "UIPanel/Timing/zone_easy"; visible: false }
            Sprite { objectName: "normalGameTrans"; anchors.fill: parent; source: "UIPanel/Timing/zone_normal"; visible: false }
            Sprite { objectName: "hardGameTrans"; anchors.fill: parent; source: "UIPanel/Timing/zone_hard"; visible: false }
            Sprite { objectName: "pointer"; x: 200; y: 82; width: 40; height: 360; source: "UIPanel/Timing/pointer"; rotation: 48 }
        }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: 24

            Badge { anchors.verticalCenter: parent.verticalCenter; tone: "green"; size: 16; text: "成功：好运" }
            Badge { anchors.verticalCenter: parent.verticalCenter; tone: "red"; size: 16; text: "失败：倒霉" }
        }
        Button { objectName: "btn_start"; anchors { bottom: parent.bottom; bottomMargin: 52; horizontalCenter: parent.horizontalCenter }
                 width: 240; height: 68; tone: "gold"; text: "开始" }
        Button { objectName: "btn_stop"; anchors { bottom: parent.bottom; bottomMargin: 52; horizontalCenter: parent.horizontalCenter }
                 width: 240; height: 68; tone: "gold"; text: "停！"; visible: false }
    }
}
