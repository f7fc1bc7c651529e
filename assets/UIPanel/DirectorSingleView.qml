import QtQuick
import Kit

// A director's seat: portrait, name and stars; a padlock when he would turn the book down.
View {
    component: "DirectorSingleView"
    width: 104; height: 128

    Button {
        objectName: "btn_choose"
        anchors.fill: parent
        tone: "cream"

        Box { x: 18; y: 6; width: 68; height: 68; radius: 34; color: Theme.highlight; outline: Theme.outline }
        Sprite { objectName: "img_icon"; x: 20; y: 8; width: 64; height: 64 }
        Label { objectName: "txt_name"; x: 4; y: 76; width: 96; height: 24; size: 17; color: Theme.brown; centred: true }
        Row { objectName: "trans_stars"; x: 10; y: 102; spacing: 1; scale: 0.78; transformOrigin: Item.TopLeft }
    }
    Box {
        objectName: "img_locked"
        x: 0; y: 0; width: 104; height: 128
        radius: 18; color: "#99FFF9F2"

        Sprite { x: 66; y: 4; width: 32; height: 32; source: "ICON/ui/lock" }
    }
    Box { objectName: "img_chosenFrame"; x: -3; y: -3; width: 110; height: 134; radius: 20; color: "transparent"; outline: 4; outlineColor: Theme.gold }
    Sprite { objectName: "img_chosenMark"; x: 4; y: 4; width: 28; height: 28; source: "ICON/ui/tick" }
}
