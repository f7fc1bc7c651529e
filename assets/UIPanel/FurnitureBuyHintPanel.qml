import QtQuick
import Kit
import "Shop"

// A piece of furniture in detail.
Panel {
    component: "FurnitureBuyHintPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: showcase.height + 168
        titleName: "txt_name"

        Showcase {
            id: showcase

            Badge { objectName: "txt_process"; x: 12; y: 12; opacity: text === "" ? 0 : 1; size: Theme.heading }
        }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width; height: 80

            PriceButton { objectName: "btn_buy"; width: 208; tone: "gold"; caption: "购买"; priceName: "tmp_price" }
            PriceButton {
                objectName: "btn_superBuy"
                x: 224; width: 208
                mark: "ICON/ui/video"; caption: "8小时急送"; priceName: "tmp_priceOnSuperBuy"
            }
            PriceButton {
                objectName: "btn_unlock"
                anchors.centerIn: parent
                width: 240; grey: true
                mark: "ICON/ui/lock"; caption: "未解锁"; priceName: "tmp_priceOnNotUnlock"
            }
            Button { objectName: "btn_accelerate"; anchors.centerIn: parent; width: 240; height: 64; tone: "gold"; icon: "ICON/ui/video"; text: "立即送达" }
            Button { objectName: "btn_accelerating"; anchors.centerIn: parent; width: 240; height: 64; grey: true; text: "马上就到" }
            Badge { objectName: "obj_using"; anchors.centerIn: parent; size: Theme.heading; tone: "green"; text: "正在使用" }
            Badge { objectName: "obj_holding"; anchors.centerIn: parent; size: Theme.heading; tone: "grey"; text: "已拥有，换上了更好的" }
            Badge { objectName: "obj_wait"; anchors.centerIn: parent; size: Theme.heading; tone: "blue"; text: "排队等待运送" }
        }
    }
}
