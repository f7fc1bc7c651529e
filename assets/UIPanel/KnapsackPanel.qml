import QtQuick
import Kit
import "Common"

// The knapsack: theme cards, the role's items and the account's items.
Panel {
    component: "KnapsackPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: 760
        title: "背包"

        Row {
            spacing: 6
            Tab { id: themes; objectName: "btn_themeTag"; width: 140; text: "题材" }
            Tab { objectName: "btn_commonTag"; width: 140; text: "道具" }
            Tab { id: shared; objectName: "btn_publicCommonTag"; width: 140; text: "共享道具" }
        }
        Label {
            y: 52; width: parent.width; height: 32
            size: Theme.small; color: Theme.muted; centred: true
            text: themes.selected ? "集齐题材卡就能升级，和各类型更合拍。" : shared.selected ? "这里的道具，所有存档都能用。" : "这里的道具只属于当前存档。"
        }
        Well { visible: !themes.selected; anchors { fill: parent; topMargin: 88 } }
        EmptyNote { visible: cells.implicitHeight <= 2 * cells.padding; source: "ICON/ui/backpack"; text: "空空如也，去做做任务吧" }
        Scroll {
            objectName: "scroll"
            anchors { fill: parent; topMargin: 88; rightMargin: -10 }

            Grid {
                id: cells
                objectName: "trans_grid"
                columns: themes.selected ? 3 : 4
                spacing: themes.selected ? 12 : 8
                padding: themes.selected ? 0 : 12
            }
        }
    }
}
