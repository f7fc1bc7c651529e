import QtQuick
import Kit

// One level of inspiration, with its cost.
View {
    component: "LightChooseView"
    width: 88; height: 160

    Card {
        id: card
        objectName: "btn"
        anchors.fill: parent

        Sprite { objectName: "img_icon"; x: 2; y: 14; width: 84; height: 84 }
        Label { objectName: "txt_label"; x: 4; y: 100; width: 80; height: 26; size: 18; centred: true }
        Title {
            objectName: "tmp_count"
            x: 6; y: 126; width: 76; height: 26
            size: 19; centred: true; color: card.selected ? Theme.red : Theme.muted
        }
        Badge { objectName: "img_recommend"; anchors.horizontalCenter: parent.horizontalCenter; y: -15; size: 15; tone: "red"; text: "推荐" }
    }
}
