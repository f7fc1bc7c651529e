import QtQuick
import Kit

// The short way to make a writer: a pen name, and a tick under the two agreements.
Panel {
    component: "PenNameForm"

    component Agreement: Item {
        property alias title: sheet.title
        property alias text: terms.text
        anchors.fill: parent
        visible: false

        Overlay {}
        Dialog {
            id: sheet
            height: 440
            closeName: "btn_closePage"
            Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 72; height: 72; source: "ICON/ui/contract" }
            Well {
                y: 84; width: 432; height: 284
                Label { id: terms; anchors { fill: parent; margins: 16 } lineHeight: 1.3; wrap: true; fit: true }
            }
        }
    }

    Overlay {}
    Dialog {
        title: "起个笔名"
        height: 440

        Sprite { x: 28; y: 0; width: 100; height: 120; source: "Main/draft/manuscript" }
        Sprite { x: 52; y: 28; width: 52; height: 52; source: "ICON/ui/pencil" }
        Label {
            x: 148; width: 276; height: 120
            wrap: true; color: Theme.muted
            text: "它会印在你每一本书的封面上。最多七个字，好记就行。"
        }
        Input { objectName: "Pname"; y: 136; width: 368; height: 52; centred: true; placeholder: "输入笔名" }
        IconButton { objectName: "btn_random"; x: 380; y: 136; width: 52; height: 52; source: "ICON/ui/dice" }
        CheckBox { objectName: "AgreeCheckbox"; y: 196; text: "我已阅读并同意以下协议" }
        Button { objectName: "btn_userAgreement"; y: 244; width: 208; height: 48; tone: "cream"; text: "用户服务协议" }
        Button { objectName: "btn_privacyAgreement"; x: 224; y: 244; width: 208; height: 48; tone: "cream"; text: "隐私协议" }
        Button {
            objectName: "btn_create"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 240; tone: "gold"; text: "开始写作"
        }
    }
    Agreement {
        objectName: "UserServiceAgreement"
        title: "用户服务协议"
        text: "一、《笔耕五年》是一款单机游戏，其中的人物、网站与作品均属虚构。\n二、你为作者、小说和角色所起的名字归你所有，请勿用它们冒犯他人。\n三、请合理安排游戏时间，像你的作者一样按时休息。"
    }
    Agreement {
        objectName: "PrivacyAgreement"
        title: "隐私协议"
        text: "一、存档与设置保存在你自己的设备上。\n二、只有当你主动上传存档或捏脸数据时，相应的内容才会被发送出去。\n三、删除游戏的数据目录，即可清除本机上的全部记录。"
    }
}
