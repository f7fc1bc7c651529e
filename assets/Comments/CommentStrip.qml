import QtQuick
import Kit

// The readers' comments beside the house, fading toward the top, and the pile of unopened red packets.
Panel {
    objectName: "FansComment"
    component: "FansComment"

    Item {
        objectName: "trans_strip"
        x: 10; y: 436

        CommentSlot { objectName: "slot0"; opacity: 0.3 }
        CommentSlot { objectName: "slot1"; y: 27; opacity: 0.5 }
        CommentSlot { objectName: "slot2"; y: 54; opacity: 0.65 }
        CommentSlot { objectName: "slot3"; y: 81; opacity: 0.8 }
        CommentSlot { objectName: "slot4"; y: 108; opacity: 0.9 }
        CommentSlot { objectName: "slot5"; y: 135 }
    }
    Item {
        objectName: "trans_redBagReceiver"
        visible: false
        x: 468; y: 496; width: 64; height: 64

        SpriteButton { objectName: "btn_receiveAllRedBag"; anchors.fill: parent; source: "ICON/ui/red_packet" }
        Badge { objectName: "txt_redBagNum"; anchors { right: parent.right; bottom: parent.bottom } size: 15; tone: "gold" }
    }
}
