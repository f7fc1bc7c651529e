import QtQuick
import Kit

// One line of the statistics overlay.
View {
    component: "TestShowParamView"
    width: 140
    height: 26

    Label { objectName: "txt"; anchors.fill: parent; size: 18; color: Theme.deepGreen }
}
