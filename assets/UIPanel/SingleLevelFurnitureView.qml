import QtQuick
import Kit
import "Shop"

// A piece of furniture in the shop.
GoodsCard {
    component: "SingleLevelFurnitureView"
    height: 240; pictureHeight: 116

    Label { objectName: "txt_function"; x: 8; y: 156; width: 160; height: 42; size: 15; color: Theme.deepGreen; wrap: true; centred: true }
    Badge { objectName: "img_sold"; anchors.horizontalCenter: parent.horizontalCenter; y: 202; tone: text === "使用中" ? "green" : "grey" }
    Badge { objectName: "obj_onTheWay"; anchors.horizontalCenter: parent.horizontalCenter; y: 202; tone: "blue"; text: "运送中" }
}
