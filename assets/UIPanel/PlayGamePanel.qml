import QtQuick
import Kit

// The phone's games: choose one and play it for inspiration, or play it after a video for four times as much.
Panel {
    component: "PlayGamePanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        width: 504; height: 820; padding: 16
        title: "手机游戏"; closeName: "btn_xxxx"

        Label {
            width: parent.width; height: 28
            size: Theme.small; color: Theme.muted; centred: true
            text: "花点体力和零钱放松一下，灵感自己会冒出来"
        }
        Scroll {
            y: 36; width: parent.width; height: 620

            Column { objectName: "trans_grid"; width: 472; spacing: 10 }
        }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width; height: 80

            Button {
                objectName: "btn_AD"
                y: 4; width: 220; height: 60
                text: ""

                Row {
                    objectName: "obj_txtWithADImg"
                    anchors.centerIn: parent; anchors.verticalCenterOffset: -2
                    spacing: 6

                    Sprite { width: 30; height: 30; source: "ICON/ui/video" }
                    Title { height: 30; size: 22; color: Theme.white; text: "四倍奖励"; fit: false }
                }
                Title {
                    objectName: "obj_txtWithoutADImg"
                    anchors.centerIn: parent; anchors.verticalCenterOffset: -2
                    size: 22; color: Theme.white; text: "四倍奖励"; fit: false
                }
            }
            Label {
                objectName: "trans_noADNum"
                visible: false
                y: 64; width: 220; height: 18; size: 15; color: Theme.muted; centred: true
            }
            Button { objectName: "btn_play"; x: 252; y: 4; width: 220; height: 60; tone: "gold"; text: "开玩" }
        }
    }
}
