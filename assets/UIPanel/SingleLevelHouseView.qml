import QtQuick
import Kit
import "Shop"

// A house in the shop.
GoodsCard {
    component: "SingleLevelHouseView"
    height: 196; pictureHeight: 118

    Sprite { objectName: "img_status"; x: 44; y: 156; width: 88; height: 33 }
}
