import QtQuick
import Kit

// Uploading and downloading a save, and restoring the backup. The dialog is as tall as the sections shown.
Panel {
    component: "DownloadArchivePanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: sections.height + 72
        title: "存档转移"

        Column {
            id: sections
            width: parent.width
            spacing: 16

            Section {
                objectName: "trans_uploadPanel"
                icon: "ICON/ui/arrow_up"; heading: "上传"; hint: "把一个存档寄存在角色名下，\n以后凭角色名和存档编号取回。"

                NameField { objectName: "input_uploadName" }
                NumberField { objectName: "input_uploadNum" }
                Submit { objectName: "btn_uploadArchive"; tone: "gold" }
            }
            Section {
                objectName: "trans_downLoadPanel"
                icon: "ICON/ui/arrow_down"; heading: "下载"; hint: "填写上传时的角色名和存档编号。\n会覆盖6号位存档和公共数据。"

                NameField { objectName: "input_downloadName" }
                NumberField { objectName: "input_downloadNum" }
                Submit { objectName: "btn_downloadArchive" }
            }
            Section {
                objectName: "trans_restorePanel"
                icon: "ICON/ui/refresh"; heading: "恢复备用存档"; hint: "游戏中每月15日自动备份一次。\n恢复会覆盖所选存档，每天限3次。"

                Label { x: 16; y: 124; height: 48; text: "恢复到几号存档" }
                NumberField { objectName: "input_restoreNum" }
                Submit { objectName: "btn_restoreArchive"; tone: "gold" }
            }
        }
    }

    component Section: Well {
        property alias icon: picture.source
        property alias heading: headingLabel.text
        property alias hint: hintLabel.text

        width: 432; height: 260

        Box { x: 16; y: 20; width: 84; height: 84; radius: 42; color: Theme.paper; outline: 2 }
        Sprite { id: picture; x: 30; y: 34; width: 56; height: 56 }
        Title { id: headingLabel; x: 116; y: 16; height: 36; size: 26 }
        Label { id: hintLabel; x: 116; y: 54; width: 304; height: 52; size: 17; wrap: true; color: Theme.muted }
    }
    component NameField: Input { x: 16; y: 124; width: 256; maximumLength: 20; placeholder: "角色名" }
    component NumberField: Input { x: 284; y: 124; width: 132; maximumLength: 2; centred: true; placeholder: "编号1~6" }
    component Submit: Button { x: 96; y: 188; width: 240 }
}
