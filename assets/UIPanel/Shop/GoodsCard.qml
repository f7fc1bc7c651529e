import QtQuick
import Kit

// A shop card: a picture with its cover, the name under it and the price at the foot.
View {
    id: card

    default property alias extras: face.data
    property bool reached: false
    property string priceCaption
    property int pictureHeight: 132

    component PriceTag: Row {
        property alias caption: captionLabel.text
        property alias text: amount.text
        property alias color: amount.color

        anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
        spacing: 4

        Label { id: captionLabel; visible: text !== ""; height: 30; size: Theme.small; color: Theme.muted }
        Amount { id: amount; size: 20 }
    }

    width: 176; height: 204

    Card {
        id: face
        objectName: "btn"
        anchors.fill: parent
        selected: card.reached

        Box {
            x: 8; y: 8; width: parent.width - 16; height: card.pictureHeight
            radius: 10; color: Theme.paper

            Sprite { objectName: "img_icon"; anchors { fill: parent; margins: 4 } }
            Item {
                objectName: "trans_mask"
                anchors.fill: parent

                Shade { objectName: "img_process" }
                Sprite { objectName: "trans_lock"; x: parent.width - 40; y: 4; width: 36; height: 36; source: "ICON/ui/lock" }
                Badge { objectName: "txt_process"; anchors.centerIn: parent; opacity: text === "" ? 0 : 1; size: Theme.heading }
            }
        }
        Title { objectName: "txt_goodsName"; x: 8; y: card.pictureHeight + 10; width: parent.width - 16; height: 30; size: 22; centred: true }
        PriceTag { objectName: "UnlockedPrice"; caption: card.priceCaption }
        PriceTag { objectName: "LockedPrice"; caption: card.priceCaption; color: Theme.muted }
    }
}
