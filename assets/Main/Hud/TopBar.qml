import QtQuick
import Kit

// The writer's name plate, the resources, the calendar, and the daily schedule that hangs below them.
Item {
    anchors.fill: parent

    Frame { x: 166; y: 90; width: 226; height: 68; radius: 16; color: Theme.cream; Blocker { anchors.fill: parent } }
    Frame { x: 8; y: 6; width: 524; height: 104; radius: 20; Blocker { anchors.fill: parent } }

    TapArea {
        objectName: "btn_headIcon"
        x: 10; y: 10; width: 96; height: 96

        Sprite { objectName: "img_headIcon"; anchors.centerIn: parent; width: 70; height: 70; source: "Gender/0/Role/ui_touxiang" }
        Sprite { objectName: "img_headFrame"; anchors.fill: parent; source: "ICON/others/head_frame_1" }
        RedDot { objectName: "obj_titleRedPointUI"; anchors.margins: 6; visible: false }
    }
    // Room for the longest pen name, seven characters, on one line at the smallest size.
    Label { objectName: "txt_roleName"; x: 106; y: 18; width: 106; height: 36; size: 24 }
    Badge { x: 106; y: 66; labelName: "txt_mingQi"; text: "萌新写手" }

    Resource {
        objectName: "Money"
        x: 214; y: 13; width: 144
        source: "ICON/ui/coin"; labelName: "tmp_money"

        PlusButton { objectName: "btn_AddmoneyIcon"; anchors { right: parent.right; rightMargin: -6 } }
    }
    Resource {
        objectName: "WLight"
        x: 360; y: 13; width: 152
        source: "ICON/ui/bulb"; labelName: "LightTmp"

        PlusButton { objectName: "btn_AddlightIcon"; anchors { right: parent.right; rightMargin: -6 } }
    }

    Item {
        objectName: "time"
        anchors.fill: parent

        Row {
            x: 204; y: 64

            Title { objectName: "ShowDay"; height: 32; size: 20; text: "1年1月" }
            Title { objectName: "txt_dayShow"; height: 32; size: 20; rich: true; text: "1日"; rightPadding: 5 }
            Title { objectName: "tmp_TimeShow"; height: 32; size: 20; color: Theme.brown; text: "8:00" }
        }
        TapArea {
            objectName: "trans_strenthBar"
            property string component: "TheSingleView"
            x: 340; y: 58; width: 104; height: Theme.touch

            Bar {
                objectName: "img_energyBar"
                property bool low: false
                x: 16; y: 10; width: 88; height: 24
                fill: 1; tint: low ? "#F08A4B" : Theme.green
            }
            Title { objectName: "txtmesh_strength"; x: 28; y: 10; width: 66; height: 24; size: 17; centred: true; text: "100%" }
            Sprite { y: 6; width: 32; height: 32; source: "ICON/property/energy" }
        }
        PlusButton { objectName: "btn_AddstrengthIcon"; x: 430; y: 58 }
        Button {
            objectName: "btn_timeSpeed"
            x: 472; y: 59; width: 52; height: Theme.touch
            tone: "gold"; labelName: "txtmesh_timeSpeed"; text: "X1"
        }

        Sprite { objectName: "img_oclockBg"; x: 172; y: 112; width: 42; height: 42; source: "99ResourceFile/img_clock_bg_2" }
        Sprite { objectName: "OclockArrow"; x: 172; y: 112; width: 42; height: 42; source: "Main/Hud/clock_hand" }
        Sprite { x: 217; y: 116; width: 17; height: 17; source: "ICON/ui/sun" }
        Title { objectName: "txt_wakeUpTime"; x: 236; y: 115; height: 19; size: 15; text: "07:00" }
        Sprite { x: 217; y: 135; width: 17; height: 17; source: "ICON/ui/moon" }
        Title { objectName: "txt_sleepTime"; x: 236; y: 134; height: 19; size: 15; text: "22:00" }
        Box { x: 278; y: 118; width: 106; height: 32; radius: 16; color: Theme.track }
        ScheduleHalf { objectName: "btn_commonWork"; x: 278; text: "普通"; selected: true }
        ScheduleHalf { objectName: "btn_hardWork"; x: 330; text: "刻苦"; tint: Theme.red }
    }

    Item {
        objectName: "GetMoney"
        x: 240; y: 45; width: 96; height: 24

        Badge { anchors.centerIn: parent; height: 24; tone: "green"; labelName: "tmp_getMoney"; opacity: text === "" ? 0 : 1 }
    }

    component ScheduleHalf: TapArea {
        id: half

        property alias text: caption.text
        property color tint: Theme.teal
        property bool selected: false

        y: 112; width: 54; height: Theme.touch

        Box { visible: half.selected; y: 6; width: half.width; height: 32; radius: 16; outline: 2; color: half.tint }
        Title { id: caption; anchors.fill: parent; size: 18; centred: true; color: half.selected ? Theme.white : Theme.muted }
    }
}
