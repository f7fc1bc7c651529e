import QtQuick
import Kit
import "Common"

// Offers a reward for a video.
Panel {
    component: "AdvertisementHintPanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        height: message.height + 252
        title: "小小帮个忙"
        closable: false

        Well {
            width: parent.width; height: 100

            Row {
                anchors.centerIn: parent
                spacing: 24

                Sprite { width: 76; height: 76; source: "ICON/ui/video" }
                Sprite { y: 20; width: 36; height: 36; source: "ICON/ui/arrow_right" }
                Sprite { width: 76; height: 76; source: "ICON/ui/gift" }
            }
        }
        Message { id: message; y: 108 }
        Answers { okName: "btn_watchAD" }
    }
}
