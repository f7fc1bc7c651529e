import QtQuick
import Kit
import "../DevTools"

// Checks of tweens, sound and shaking.
Bench {
    property real peakScale: 1.2
    property real time: 0.15
    property real windowbackTime: 0.08

    component: "TweenTestPanel TestMenu"
    title: "动效试验"
    help: "W 键播放声音，S 键停止声音并抖动奖杯"

    ItemCell { objectName: "trans_target"; x: 88; y: 180; source: "ICON/ui/gift" }
    Frame {
        objectName: "trans_panelWindow"
        x: 280; y: 160; width: 220; height: 124
        Label { anchors.centerIn: parent; text: "今天也要更新哦" }
    }
    Button { objectName: "btn_play"; x: 50; y: 320; text: "按钮弹跳" }
    Button { objectName: "btn_openTips"; x: 310; y: 320; text: "弹出窗口" }
    View {
        property real duration: 1
        property real strength: 0.3
        property int vibration: 10
        property real rdm: 0.2

        objectName: "TestCode"
        component: "TestCode"
        x: 210; y: 560; width: 120; height: 120

        Item {
            objectName: "obj_shakeParent"
            anchors.fill: parent
            Sprite { objectName: "obj_shake"; anchors.fill: parent; source: "ICON/ui/trophy" }
        }
    }
}
