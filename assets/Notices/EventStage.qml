import QtQuick
import Kit

// Holds the event scenes, and the scripts behind the notices and hints. It needs an NpcDialog beside it.
Panel {
    objectName: "EventMake"
    component: "EventMake Guide Tongzhi Move"

    Item { objectName: "Events"; anchors.fill: parent }
}
