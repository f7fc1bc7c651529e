import QtQuick
import Kit

// The editor or the landlord, leaning over a sheet of letter paper.
Panel {
    objectName: "NpcDialog"
    component: "Tong"
    visible: false

    TapArea { objectName: "btn_next"; anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#302A180E" }
            GradientStop { position: 0.7; color: Theme.dim }
        }
    }
    Item {
        objectName: "Content"
        anchors.fill: parent

        Item {
            objectName: "Dialog"
            x: 16; y: 708; width: 508; height: 228

            Item {
                objectName: "npc"
                y: -356; width: parent.width; height: 372

                Item { objectName: "trans_npcStart"; x: -200; y: 186 }
                Item { objectName: "trans_npcEnd"; x: 142; y: 186 }
                Figure { objectName: "BianjiAnim"; width: 279; height: 372 }
                Figure { objectName: "FangdongAnim"; width: 279; height: 372; visible: false }
            }
            Frame {
                anchors.fill: parent
                radius: 24

                Box { anchors { fill: parent; margins: 10 } radius: 16; color: Theme.paper; outline: 1.5; outlineColor: Theme.track }
                Repeater {
                    model: 4
                    Rectangle { required property int index; x: 32; y: 70 + index * 34; width: 444; height: 1.5; color: Theme.track }
                }
            }
            Label {
                objectName: "txt_page"
                x: 32; y: 38; width: 444; height: 140
                size: 23; wrap: true; fit: true
                lineHeightMode: Text.FixedHeight; lineHeight: 34
                verticalAlignment: Text.AlignTop
            }
            Frame {
                x: 276; y: -26; width: 204; height: 48
                radius: 24; color: Theme.gold; rotation: -2

                Label { objectName: "txt_name"; anchors.fill: parent; size: 22; rich: true; centred: true }
            }
            Figure {
                objectName: "obj_more"
                x: 452; y: 182; width: 28; height: 28
                autoplay: "bob"

                Sprite { id: arrow; width: 28; height: 28; source: "ICON/ui/arrow_down" }
                Label { x: -width - 4; height: 28; size: Theme.small; color: Theme.muted; text: "轻点继续" }
                Clip { name: "bob"; duration: 0.8; Sway { target: arrow; property: "y"; values: [-4, 2, -4] } }
            }
        }
    }
}
