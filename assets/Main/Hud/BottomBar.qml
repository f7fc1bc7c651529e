import QtQuick
import Kit

// The main buttons. The middle belongs to the create button until there is a book to write; then the draft button
// takes its place, and the create button moves up to the card's corner.
Item {
    anchors.fill: parent

    Box { x: -4; y: 878; width: 548; height: 90; outline: Theme.outline; color: "#7E4531"; color2: "#5C2E20"; Blocker { anchors.fill: parent } }
    Rectangle { y: 881; width: 540; height: 3; color: "#30FFFFFF" }

    BarButton { objectName: "btn_active"; x: 22; source: "ICON/ui/shoe"; text: "行动" }
    BarButton { objectName: "btn_buy"; x: 118; source: "ICON/ui/shop"; text: "商店" }
    BarButton {
        objectName: "btn_Knapsack"; x: 354; source: "ICON/ui/backpack"; text: "背包"

        RedDot { objectName: "obj_knapsackRedPointUI"; visible: false }
    }
    BarButton {
        objectName: "btn_openCellPhonePanel"; x: 450; text: "手机"

        Figure {
            objectName: "anim_cellPhone"
            x: 8; y: 8; width: 52; height: 52

            Sprite { id: phone; width: 52; height: 52; source: "ICON/ui/phone" }
            Clip {
                name: "withNewMessage"; duration: 1.6

                Sway { target: phone; property: "rotation"; values: [0, -14, 14, -12, 12, 0, 0]; times: [0, 0.05, 0.13, 0.21, 0.29, 0.36, 1] }
            }
        }
        RedDot { objectName: "obj_cellPhoneRedPointUI"; visible: false }
    }

    TapArea {
        id: create
        objectName: "btn_createNew"

        property bool docked: false
        property bool creatNew: true

        x: docked ? 464 : 213; y: docked ? 568 : 842
        width: docked ? 66 : 114; height: width

        Box { y: create.height * 0.05; width: face.width; height: width; radius: width / 2; outline: Theme.outline; color: "#C98A2B" }
        Box {
            id: face
            y: create.pressed ? 4 : 0; width: create.width - 2; height: width
            radius: width / 2; outline: Theme.outline; color: create.docked ? Theme.cream : Theme.gold

            Box { visible: !create.docked; anchors { fill: parent; margins: 9 } radius: width / 2; color: "#FFD76B" }
            Sprite {
                x: (face.width - width) / 2; y: face.width * (create.docked ? 0.1 : 0.12); width: face.width * 0.54; height: width
                source: create.creatNew ? "Main/Hud/new_book" : "Main/Hud/income"
            }
            Title {
                y: face.width * 0.62; width: face.width; height: face.width * 0.28
                size: create.docked ? 16 : 24; centred: true; text: create.creatNew ? "创作" : "收益"
            }
        }
        RedDot { objectName: "obj_createNewBtnRedPoint"; anchors.margins: 0; visible: false }
    }
    TapArea {
        objectName: "btn_Draft"
        property string component: "DraftButtonHandler"
        x: 210; y: 838; width: 120; height: 120
        visible: false

        Figure { objectName: "skele_draftButton"; anchors.fill: parent; source: "Spine/DraftButton" }
    }

    component BarButton: IconButton { y: 854; textColor: Theme.white }
}
