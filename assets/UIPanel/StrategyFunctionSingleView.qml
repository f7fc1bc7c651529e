import QtQuick
import Kit

// An effect on offer in the strategy window.
View {
    component: "StrategyFunctionSingleView"
    width: 432; height: 112

    Card {
        id: card
        objectName: "btn_choosed"
        anchors.fill: parent

        ItemCell { iconName: "img_condition"; x: 12; y: 16; width: 80 }
        Title { objectName: "tmp_functionName"; x: 104; y: 10; width: 210; height: 36; size: 26 }
        Label {
            objectName: "txt_des"
            x: 104; y: 46; width: card.selected ? 216 : 312; height: 56
            size: 17; wrap: true; fit: true; color: Theme.brown; verticalAlignment: Text.AlignTop
        }
    }
    Button { objectName: "btn_confirm"; x: 328; y: 30; width: 92; height: 54; tone: "gold"; text: "确定" }
}
