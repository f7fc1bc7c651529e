import QtQuick
import Kit

// A poster at full size, taped to a sheet of paper.
Panel {
    component: "AdPostPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        width: 468; height: 724
        titled: false

        Sprite { objectName: "img_post"; width: 420; height: 560; source: "Post/fullAdPost" }
        Box { x: 160; y: -14; width: 100; height: 28; rotation: -3; radius: 3; color: "#D0FFE3A1" }
        Label { objectName: "txt_GotAward"; y: 568; width: parent.width; height: 40; centred: true; color: Theme.brown }
        Button {
            objectName: "btn_gotoUrl"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 240; tone: "gold"; icon: "ICON/ui/link"; labelName: "txt_goto"
        }
    }
}
