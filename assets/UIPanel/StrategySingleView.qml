import QtQuick
import Kit

// A strategy effect in force, with the chapters it has left.
View {
    component: "StrategySingleView"
    width: 116; height: 30

    Box {
        anchors.fill: parent
        radius: 15; outline: 2; color: Theme.teal

        Label { objectName: "txt_strategyName"; x: 8; width: 68; height: 30; size: Theme.small; centred: true; color: Theme.white }
        Box {
            x: 78; y: 4; width: 34; height: 22; radius: 11; color: Theme.paper

            Title { objectName: "tmp_chapterNumLeft"; anchors.fill: parent; size: Theme.small; centred: true }
        }
    }
    TapArea { objectName: "btn_checkMore"; anchors { fill: parent; topMargin: -7; bottomMargin: -7 } }
}
