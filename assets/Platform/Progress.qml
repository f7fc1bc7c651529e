import QtQuick
import Kit

// The download of an update.
Panel {
    Overlay {}
    Dialog {
        height: 200
        title: "正在更新"
        closable: false

        Sprite { y: 20; width: 80; height: 80; source: "ICON/ui/save" }
        Label { objectName: "Text"; x: 96; y: 20; width: 336; height: 36; text: "下载进度:0.00%" }
        Bar { objectName: "Value"; x: 96; y: 64; width: 336; height: 24 }
    }
}
