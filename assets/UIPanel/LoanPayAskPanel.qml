import QtQuick
import Kit
import "Shop"

// The month's payment on the house loan.
Panel {
    component: "LoanPayAskPanel"
    isRepeatable: false

    Overlay {}
    Dialog {
        height: 660
        title: "该还房贷啦"
        closable: false

        Well {
            width: parent.width; height: 176
            color: Theme.highlight; color2: Theme.cream

            Sprite { objectName: "img_house"; x: 8; y: 8; width: 160; height: 160 }
            Title { objectName: "txt_houseName"; x: 184; y: 16; width: 236; height: 40; size: Theme.title }
            Label { x: 184; y: 68; height: 28; size: 18; color: Theme.muted; text: "剩余贷款" }
            Label { objectName: "txt_loanTimeLeftVal"; x: 256; y: 68; width: 168; height: 28; size: 18; color: Theme.muted }
            Amount { x: 184; y: 104; size: 36; color: Theme.red; labelName: "txt_loanLeftVal" }
        }
        Stat { objectName: "txt_paidPrincipalVal"; y: 184; width: 212; caption: "已还本金" }
        Stat { objectName: "txt_paidInterestVal"; x: 220; y: 184; width: 212; caption: "已付利息" }

        Heading { y: 248; text: "本月还款" }
        Stat { objectName: "txt_loanInterestVal"; y: 284; width: 212; caption: "利息" }
        Stat { objectName: "txt_loanPrincipalVal"; x: 220; y: 284; width: 212; caption: "本金" }
        Label { y: 356; width: 36; height: 44; size: 18; color: Theme.muted; text: "1期" }
        Slider { objectName: "slider_payment"; x: 36; y: 356; width: 336; wholeNumbers: true }
        Label { objectName: "txt_loanTimeLeftOnSlider"; x: 376; y: 356; width: 56; height: 44; size: 18; color: Theme.muted }
        Title { objectName: "txt_readyToPay"; y: 404; width: parent.width; height: 36; centred: true }
        Wallet { anchors.horizontalCenter: parent.horizontalCenter; y: 456 }

        Button { objectName: "btn_delayPay"; y: 508; width: 192; height: 80; icon: "ICON/ui/video"; text: "找房东帮忙" }
        PriceButton { objectName: "btn_payConfirm"; x: 208; y: 508; width: 224; tone: "gold"; captionName: "tmp_pay"; priceName: "tmp_payVal" }
    }
}
