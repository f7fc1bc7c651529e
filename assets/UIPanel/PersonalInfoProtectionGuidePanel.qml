import QtQuick
import Kit

// Asks for consent to the privacy policy and the user agreement.
Panel {
    component: "PersonalInfoProtectionGuidePanel"
    isRepeatable: false

    Overlay {}
    Dialog {
        height: 500
        title: "个人信息保护指引"
        closable: false

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 84; height: 84; source: "ICON/ui/lock" }
        Label {
            y: 92; width: parent.width; height: 156
            size: 19; wrap: true; lineHeight: 1.2
            text: "欢迎来到《笔耕五年》！你的存档和设置都保存在这台设备上，游戏不会读取通讯录、位置或相册。\n开始之前，请阅读下面两份文件，同意后即可进入游戏。"
        }
        Well {
            y: 260; width: parent.width; height: 88

            Button { objectName: "btn_showUserAgreement"; x: 20; y: 20; width: 184; height: 48; tone: "paper"; icon: "ICON/ui/contract"; text: "用户协议" }
            Button { objectName: "btn_showPrivacyAgreement"; x: 228; y: 20; width: 184; height: 48; tone: "paper"; icon: "ICON/ui/eye"; text: "隐私政策" }
        }
        Button { objectName: "btn_disagree"; x: 20; anchors.bottom: parent.bottom; width: 184; text: "不同意" }
        Button { objectName: "btn_agree"; x: 228; anchors.bottom: parent.bottom; width: 184; tone: "gold"; text: "同意" }
    }
}
