import QtQuick
import Kit

// Covers the screen while the game waits for a server.
Panel {
    component: "LoadingPanel"
    isRepeatable: false

    Overlay {}
    Frame {
        objectName: "trans_content"
        anchors.centerIn: parent
        width: 200
        height: 200
        radius: 24

        Sprite { id: spinner; objectName: "img_spinner"; x: 40; y: 20; source: "UIPanel/Common/spinner" }
        Sprite { anchors.centerIn: spinner; width: 52; height: 52; source: "ICON/ui/pencil" }
        Label { y: 148; width: parent.width; height: 32; centred: true; text: "请稍候……" }
    }
}
