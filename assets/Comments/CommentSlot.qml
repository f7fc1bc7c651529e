import QtQuick
import Kit

// One line of the comment strip; its bubble grows with its text.
Item {
    width: 380
    height: 27

    Item {
        id: bubble

        property alias text: label.text
        property bool redBag: false

        objectName: "bubble"
        width: 380; height: 27
        transformOrigin: Item.Left

        Box {
            width: Math.round(label.x + label.contentWidth + 10); height: 25
            radius: 12; outline: 1.5
            color: bubble.redBag ? Theme.highlight : Theme.paper
            outlineColor: bubble.redBag ? Theme.red : Theme.muted
        }
        Sprite { objectName: "obj_redBag"; x: 5; y: 1; width: 23; height: 23; source: "ICON/ui/red_packet"; opacity: bubble.redBag ? 1 : 0 }
        Label { id: label; x: bubble.redBag ? 30 : 10; width: 370 - x; height: 25; size: 15; color: bubble.redBag ? Theme.red : Theme.ink }
    }
}
