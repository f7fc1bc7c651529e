import QtQuick
import Kit

// A play of a phone game: its animation, a bar with a runner, and the rewards at the end.
Item {
    property string component: "PlayingGame"

    anchors.fill: parent

    Overlay {}
    Frame {
        anchors.centerIn: parent
        width: 496; height: 780
        radius: 24

        Title {
            objectName: "txt_des"
            x: 24; y: 20; width: 448; height: 40
            size: Theme.heading; centred: true
        }
        Well {
            x: 24; y: 68; width: 448; height: 292
            radius: 18

            Item { objectName: "Anim"; x: 24; y: 16; width: 400; height: 260 }
        }
        Item {
            objectName: "Jindu"
            x: 58; y: 396; width: 380; height: 60

            Bar { objectName: "jinduTiaoMask"; y: 30; width: 380; height: 24; tint: Theme.teal }
            Item { objectName: "trans_left"; y: 30 }
            Item { objectName: "trans_right"; x: 380; y: 30 }
            Sprite { objectName: "img_xiaoren"; x: -22; y: -12; width: 44; height: 44; source: "ICON/ui/phone" }
        }
        Label {
            objectName: "txt_smallTips"
            x: 24; y: 464; width: 448; height: 52
            size: Theme.small; color: Theme.muted; wrap: true; centred: true
        }
        Sprite {
            objectName: "obj_light"
            visible: false
            x: 98; y: 500; width: 300; height: 200
            source: "UIPanel/Common/rays"; opacity: 0.6
        }
        Badge { objectName: "trans_crit"; visible: false; x: 392; y: 510; tone: "gold"; text: "暴击" }
        Flow {
            objectName: "grid_unlock"
            x: 40; y: 540; width: 416; height: 120
            spacing: 12
        }
        Button {
            objectName: "Confirm"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 690; width: 240; height: 64
            tone: "gold"; text: "玩够了"
        }
    }
}
