import QtQuick
import Kit

// A line of a purchase dialog: a condition, or something gained.
ListRow {
    id: line

    property bool condition: false

    component: "ConditionAndFunctionView"
    height: 36; radius: 10

    Sprite { x: 10; y: 5; width: 26; height: 26; source: line.condition ? "ICON/ui/task" : "ICON/ui/sparkle" }
    Label {
        objectName: "txt_conditionAndFunction"
        x: 44; width: line.width - 56; height: line.height
        size: 18; color: line.condition ? Theme.ink : Theme.deepGreen
    }
}
