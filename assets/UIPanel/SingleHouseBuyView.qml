import QtQuick
import Kit
import "Shop"

// A house in detail, with the offers that are open.
Panel {
    component: "SingleHouseBuyView"

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: sheet.height + 72

        Column {
            id: sheet
            width: parent.width
            spacing: 16

            Showcase {
                Shade { objectName: "img_processMask" }
                Column {
                    objectName: "trans_building"
                    x: 12; y: 12
                    spacing: 4

                    Badge { objectName: "txt_building"; size: Theme.body; tone: "brown" }
                    Badge { objectName: "txt_process"; opacity: text === "" ? 0 : 1; size: Theme.body }
                }
                IconButton { objectName: "btn_ruleTips"; x: 372; y: 108; width: 48; size: 15; source: "ICON/ui/question"; text: "说明" }
            }
            Well {
                objectName: "trans_loanBuy"
                width: parent.width; height: 104

                Label { x: 16; y: 12; height: 28; size: 18; text: "拖动选择首付" }
                Slider { objectName: "slider_loanPayment"; x: 8; y: 36; width: 216; minimum: 0; maximum: 100; wholeNumbers: true }
                Label { x: 16; y: 76; size: 15; color: Theme.muted; text: "两成" }
                Label { x: 186; y: 76; size: 15; color: Theme.muted; text: "全款" }
                PriceButton {
                    objectName: "btn_loanBuy"
                    x: 232; y: 12; width: 188; tone: "gold"
                    captionName: "tmp_loanBuy"; priceName: "tmp_priceOnLoanBuy"
                }
                PriceButton {
                    objectName: "btn_superLoanBuy"
                    visible: false
                    x: 232; y: 12; width: 188
                    mark: "ICON/ui/video"; captionName: "tmp_loanAdBuy"; priceName: "tmp_priceOnSuperLoanBuy"
                }
            }
            Item {
                width: parent.width; height: 80

                Row {
                    anchors.centerIn: parent
                    spacing: 16

                    Row {
                        objectName: "trans_rent"

                        PriceButton { objectName: "btn_rent"; width: 208; tone: "gold"; caption: "付押金租下"; priceName: "tmp_priceOnRent" }
                        PriceButton {
                            objectName: "btn_superRent"
                            visible: false
                            mark: "ICON/ui/video"; caption: "急速租房"; priceName: "tmp_priceOnSuperRent"
                        }
                    }
                    Row {
                        objectName: "trans_buy"

                        PriceButton { objectName: "btn_buy"; width: 208; caption: "全款买下"; priceName: "tmp_priceOnBuy" }
                    }
                }
                PriceButton {
                    objectName: "trans_cannotBuy"
                    anchors.centerIn: parent
                    width: 300; grey: true
                    mark: "ICON/ui/lock"; caption: "先住进上一级房屋"; priceName: "tmp_priceOnNotUnlock"
                }
                Button { objectName: "btn_accelerate"; anchors.centerIn: parent; width: 240; height: 64; tone: "gold"; icon: "ICON/ui/video"; text: "完成搬家" }
                Button { objectName: "btn_NotAvailable"; anchors.centerIn: parent; width: 320; height: 64; grey: true }
            }
        }
    }
}
