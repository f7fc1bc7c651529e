import QtQuick

// The game itself, with the test shortcuts on top.
Start {
    Item {
        objectName: "Sandbox"
        property string component: "Sandbox"
    }
}
