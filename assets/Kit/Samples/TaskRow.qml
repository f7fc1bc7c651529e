import QtQuick
import Kit

// A list row made of kit widgets.
ListRow {
    property alias icon: cell.source
    property alias name: name.text
    property alias goal: goal.text
    property alias progress: bar.fill
    property alias reward: reward.text
    property alias open: action.interactable

    ItemCell { id: cell; x: 12; y: 18 }
    Label { id: name; x: 110; y: 16; width: 190; height: 30; size: 22 }
    Label { id: goal; x: 110; y: 48; width: 190; height: 24; size: Theme.small; color: Theme.muted }
    Bar { id: bar; x: 110; y: 82; tint: fill < 1 ? Theme.teal : Theme.green }
    Amount { id: reward; x: 322; y: 16 }
    Button {
        id: action
        x: 316; y: 58; width: 104; height: 50
        tone: bar.fill < 1 ? "teal" : "gold"
        text: !interactable ? "未完成" : bar.fill < 1 ? "前往" : "领取"
    }
}
