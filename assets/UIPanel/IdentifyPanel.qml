import QtQuick
import Kit
import "../Platform"

// Checks a resident number on the device.
Panel {
    component: "IdentifyPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 440
        title: "实名认证"

        Well {
            width: parent.width; height: 80

            Sprite { x: 14; y: 12; width: 56; height: 56; source: "ICON/ui/lock" }
            Label { x: 84; width: 336; height: parent.height; size: 18; wrap: true; color: Theme.brown; text: "只在本机核对号码格式，填写的内容不会被保存或发送。" }
        }
        Field { y: 96; caption: "姓名"; icon: "ICON/ui/pencil"; inputName: "input_name"; placeholder: "请输入真实姓名"; maximumLength: 30 }
        Field { y: 192; caption: "身份证号"; icon: "ICON/ui/contract"; inputName: "input_num"; placeholder: "请输入18位身份证号"; maximumLength: 24 }
        Button { objectName: "btn_confirm"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 240; tone: "gold"; text: "确认" }
    }
}
