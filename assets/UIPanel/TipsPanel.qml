import QtQuick
import Kit

// A tooltip. Code sets its height and place; the name and icon here are those of a free text.
Panel {
    readonly property int headerHeight: 52

    component: "TipsPanel"

    Overlay { objectName: "btn_emptyClose"; color: "#302A180E" }
    Frame {
        objectName: "trans_content"
        width: 320
        height: 140
        transformOrigin: Item.Top

        Well { x: 8; y: 8; width: parent.width - 16; height: 48; radius: 12 }
        Sprite { objectName: "img_icon"; x: 14; y: 12; width: 40; height: 40; source: "ICON/ui/bookmark" }
        Title { objectName: "txt_name"; x: 62; y: 8; width: 240; height: 48; size: 22; color: Theme.brown; text: "说明" }
        Label { objectName: "txt_des"; x: 16; y: 62; width: parent.width - 32; size: 18; wrap: true; rich: true }
    }
}
