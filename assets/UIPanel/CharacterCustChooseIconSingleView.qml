import QtQuick
import Kit

// One picture offered for a part, zoomed in on it; hair and clothes sit on a face.
View {
    component: "CharacterCustChooseIconSingleView"
    width: 102; height: 102

    Card {
        objectName: "btn_icon"
        anchors.fill: parent

        Item {
            objectName: "trans_window"
            x: 3; y: 3; width: 96; height: 96
            clip: true

            Sprite { objectName: "img_plait"; anchors.fill: parent; source: "ICON/characterCustom/cell_hair" }
            Sprite { objectName: "img_face"; anchors.fill: parent; source: "ICON/characterCustom/cell_face" }
            Sprite { objectName: "img_part"; width: 96; height: 96 }
            Sprite { objectName: "img_none"; anchors.centerIn: parent; width: 48; height: 48; source: "ICON/characterCustom/cell_none" }
        }
    }
}
