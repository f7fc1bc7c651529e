import QtQuick
import Kit

// A named group of cheat buttons, four to a row.
Column {
    default property alias buttons: flow.data
    property alias title: heading.text

    width: 476

    Heading { id: heading; height: 30 }
    Flow { id: flow; width: parent.width; spacing: 4 }
}
