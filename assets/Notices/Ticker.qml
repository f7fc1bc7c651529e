import QtQuick
import Kit

// The strip of news under the main screen's header.
View {
    objectName: "MessageText"
    component: "MessageText"
    x: 76; y: 190; width: 388; height: 36

    Box {
        objectName: "obj_background"
        anchors.fill: parent
        visible: false
        radius: 18; color: "#F0FFF9F2"; outline: 2

        Sprite { x: 10; y: 5; width: 26; height: 26; source: "ICON/ui/speaker" }
    }
    Item { objectName: "trans_txtParent"; anchors { fill: parent; leftMargin: 42; rightMargin: 14 } clip: true }
}
