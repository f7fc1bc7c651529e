import QtQuick
import Kit
import "../Platform"

// The form of the real-name check. Only a verification closes it; a player who will not give the details may quit.
Panel {
    component: "RealNamePanel"
    isRepeatable: false

    Overlay {}
    Dialog {
        height: 500
        title: "实名认证"
        closable: false

        Well {
            width: parent.width; height: 80

            Sprite { x: 14; y: 12; width: 56; height: 56; source: "ICON/ui/lock" }
            Label { x: 84; width: 336; height: parent.height; size: 18; wrap: true; color: Theme.brown; text: "根据防沉迷要求，请填写本人的身份信息。游戏不会保存姓名和号码。" }
        }
        Field {
            y: 96
            caption: "姓名"; icon: "ICON/ui/pencil"; inputName: "inputField_name"; inputWidth: 376
            placeholder: "请输入真实姓名"; maximumLength: 30

            IconButton { objectName: "btn_clearNameField"; x: 386; y: 33; width: 46; source: "ICON/ui/trash" }
        }
        Field {
            y: 192
            caption: "身份证号"; icon: "ICON/ui/contract"; inputName: "inputField_ID"; inputWidth: 376
            placeholder: "请输入18位身份证号"; maximumLength: 24

            IconButton { objectName: "btn_clearIdField"; x: 386; y: 33; width: 46; source: "ICON/ui/trash" }
        }
        CheckBox { objectName: "btn_agree"; x: 48; y: 296; text: "我已阅读并同意" }
        TapArea {
            objectName: "btn_openAgreement"
            x: 216; y: 296; width: 160; height: 44

            Label { anchors.fill: parent; size: 18; color: Theme.blue; font.underline: true; text: "《认证服务协议》" }
        }
        Button { objectName: "btn_quit"; x: 20; anchors.bottom: parent.bottom; width: 184; text: "退出游戏" }
        Button { objectName: "btn_submit"; x: 228; anchors.bottom: parent.bottom; width: 184; tone: "gold"; text: "提交认证" }
    }
}
