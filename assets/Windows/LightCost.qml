import QtQuick
import Kit

// How much inspiration goes into the next chapters.
Panel {
    Overlay { objectName: "EmptyC" }
    Dialog {
        objectName: "Image"
        width: 504; height: 672; padding: 20
        title: "投入灵感"

        ItemCell { iconName: "img_theme"; width: 64 }
        Label { objectName: "Bname"; x: 76; width: 256; height: 36; size: Theme.heading }
        Label { objectName: "Chapters"; x: 76; y: 36; width: 256; height: 26; size: 18; color: Theme.muted }
        Well {
            anchors.right: parent.right
            width: 120; height: 64

            Label { y: 4; width: parent.width; height: 20; size: 15; centred: true; color: Theme.muted; text: "现有灵感" }
            Amount { labelName: "txt_light"; anchors.horizontalCenter: parent.horizontalCenter; y: 26; source: "ICON/ui/bulb" }
        }
        Row { objectName: "levels"; y: 92; spacing: 6 }
        Well {
            y: 264; width: parent.width; height: 124

            Column {
                x: 20; y: 10; width: parent.width - 40; spacing: 4

                IconLine { labelName: "Lcom"; source: "ICON/ui/star"; size: Theme.body }
                IconLine { labelName: "Lcom2"; source: "ICON/ui/clock"; size: Theme.body }
                IconLine { labelName: "Lcom1"; source: "ICON/ui/exclaim"; size: Theme.body }
            }
        }
        ChapterStepper { anchors.horizontalCenter: parent.horizontalCenter; y: 404 }
        Button {
            objectName: "btn_confirm"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 468; width: 260; height: 62; tone: "gold"; icon: "ICON/ui/pencil"; text: "开始码字"
        }
        Box { y: 544; width: parent.width; height: 3; radius: 2; color: Theme.track }
        Label { x: 4; y: 558; height: 44; size: 18; color: Theme.muted; text: "灵感不够？" }
        Button { objectName: "btn_tiaozhuan_linggan_act"; x: 116; y: 558; width: 170; height: 48; icon: "ICON/ui/shoe"; text: "出门逛逛" }
        Button { objectName: "btn_tiaozhuan_linggan_phone"; x: 294; y: 558; width: 170; height: 48; icon: "ICON/ui/phone"; text: "玩会游戏" }
    }
}
