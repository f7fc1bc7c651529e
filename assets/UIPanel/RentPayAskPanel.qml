import QtQuick
import Kit
import "Shop"

// The landlord asks how the rent is to be paid.
Panel {
    component: "RentPayAskPanel"
    isRepeatable: false

    component Choice: Button {
        id: choice

        property alias term: termLabel.text
        property alias mark: picture.source
        property alias note: noteLabel.text
        property alias amountName: amount.objectName

        width: 136; height: 188
        tone: "cream"

        Sprite { id: picture; x: 40; y: 18; width: 56; height: 56; grey: choice.grey }
        Title { id: termLabel; y: 76; width: 136; height: 32; centred: true }
        Title { id: amount; x: 8; y: 108; width: 120; height: 32; size: 26; centred: true; color: choice.grey ? "#5E5A59" : "#80320F" }
        Badge { id: noteLabel; anchors.horizontalCenter: parent.horizontalCenter; y: 144; size: 15; tone: choice.grey ? "grey" : "gold" }
    }

    Overlay {}
    Dialog {
        height: 564
        title: "该交房租啦"
        closable: false

        Well {
            width: parent.width; height: 240
            color: Theme.highlight; color2: Theme.cream

            Figure { objectName: "ske_landlord"; x: 4; y: 6; width: 174; height: 232 }
            Frame {
                x: 184; y: 24; width: 232; height: 144

                Label {
                    anchors { fill: parent; margins: 16 }
                    wrap: true
                    text: "房租打算怎么付？\n一次交得越久，\n给你算得越便宜！"
                }
            }
            Wallet { x: 192; y: 188 }
        }
        Row {
            y: 256
            spacing: 12

            Choice { objectName: "btn_dayPay"; mark: "ICON/ui/sun"; term: "日付"; note: "每天一交"; amountName: "txt_dayPay" }
            Choice { objectName: "btn_moonPay"; mark: "ICON/ui/moon"; term: "月付"; note: "七折"; amountName: "txt_moonPay" }
            Choice { objectName: "btn_yearPay"; mark: "ICON/ui/calendar"; term: "年付"; note: "五折"; amountName: "txt_yearPay" }
        }
        Label { y: 460; width: parent.width; height: 28; size: Theme.small; color: Theme.muted; centred: true; text: "选一种付法，到期后房东会在5号再来" }
    }
}
