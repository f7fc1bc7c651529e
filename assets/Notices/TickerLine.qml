import QtQuick
import Kit

// One line of news. It waits just beyond the ticker's right edge.
Item {
    Label { objectName: "txt_line"; x: parent.width; height: parent.height; color: Theme.brown; fit: false }
}
