import QtQuick
import Kit

// The editor hands the newcomer one task at a time.
Panel {
    component: "NewComerTaskPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 508
        title: "新手任务"

        Sprite { objectName: "img_editor"; y: 20; width: 112; height: 112 }
        Badge { x: 56 - width / 2; y: 124; text: "编辑" }
        Well { x: 118; y: 64; width: 24; height: 24; radius: 4; rotation: 45 }
        Well {
            x: 128; y: 4; width: 304; height: 156

            Sprite { objectName: "img_taskIcon"; x: 16; y: 14; width: 44; height: 44 }
            Title { objectName: "txt_taskName"; x: 68; y: 14; width: 220; height: 44; size: 28; color: Theme.brown }
            Label { objectName: "txt_des"; x: 16; y: 62; width: 272; height: 82; wrap: true; fit: true }
        }
        Label { objectName: "txt_process"; y: 172; width: 300; height: 28; size: 18; color: done.visible ? Theme.red : Theme.ink }
        Bar { objectName: "img_processBar"; y: 204; width: parent.width; height: 20; tint: fill < 1 ? Theme.teal : Theme.green }
        Stamp { id: done; objectName: "obj_toggle"; x: 336; y: 158; text: "已完成" }

        Heading { y: 240; text: "任务奖励" }
        Row { objectName: "trans_awardGrid"; anchors.horizontalCenter: parent.horizontalCenter; y: 282; spacing: 16 }

        Button {
            objectName: "btn_walkTrough"
            anchors.bottom: parent.bottom
            width: 168
            icon: "ICON/ui/books"; text: "攻略"

            RedDot { objectName: "img_walkTroughRedPoint" }
        }
        Button { objectName: "btn_go"; anchors { right: parent.right; bottom: parent.bottom } width: 248; tone: "gold"; text: "前往" }
        Button {
            objectName: "btn_getAward"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 248
            tone: "gold"; icon: "ICON/ui/gift"; text: "领取奖励"
        }
    }
}
