import QtQuick
import Kit

// One reward on offer in a choose-one pack.
View {
    component: "PackSelfChooseSingleView"
    width: 102
    height: 160

    Card { objectName: "btn_choose"; anchors.fill: parent; selected: tick.visible }
    Sprite { objectName: "img_iconBg"; x: 6; y: 8; width: 90; height: 120 }
    Sprite { objectName: "img_icon"; x: 19; y: 22; width: 64; height: 64 }
    Label { objectName: "txt_itemName"; x: 14; y: 95; width: 74; height: 26; size: Theme.small; centred: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 129
        Title { size: 20; color: Theme.brown; text: "×" }
        Title { objectName: "tmp_itemNum"; size: 20; color: Theme.brown }
    }
    Sprite { id: tick; objectName: "obj_onChoose"; x: 70; y: -6; width: 36; height: 36; source: "ICON/ui/tick" }
}
