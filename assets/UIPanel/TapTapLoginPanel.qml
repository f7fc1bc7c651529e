import QtQuick
import Kit

// Signs in with the local profile, in front of the title.
Panel {
    component: "TapTapLoginPanel"
    isRepeatable: false

    Overlay { color: "#702A180E" }
    Dialog {
        anchors.verticalCenterOffset: 236
        height: 340
        title: "作者报到"
        closable: false

        Well {
            width: parent.width; height: 180

            // On the beat of the title behind it.
            Figure { x: 8; y: 4; width: 132; height: 176; poses: 14 / 3; source: "Gender/0/Spine/bianji/nvbianji_animation_SkeletonData" }
            Title { x: 152; y: 20; size: 28; color: Theme.brown; text: "欢迎你，未来的大神！" }
            Label {
                x: 152; y: 64; width: 268; height: 100
                size: 18; wrap: true; lineHeight: 1.2; color: Theme.muted
                text: "书桌已经收拾好了。\n用本机档案登录即可，\n不用联网，也不用填资料。"
            }
        }
        Button {
            objectName: "btn_login"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 280; height: 64
            tone: "gold"; icon: "ICON/ui/pencil"; text: "登录"
        }
    }
}
