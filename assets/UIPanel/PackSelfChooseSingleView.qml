import QtQuick
import Kit

// One reward on offer in a choose-one pack.
View {
    component: "PackSelfChooseSingleView"
    width: 102
    height: 156

    Card { objectName: "btn_choose"; anchors.fill: parent; selected: tick.visible }
    Sprite { objectName: "img_iconBg"; x: 6; y: 6; width: 90; height: 90 }
    Sprite { objectName: "img_icon"; x: 19; y: 19; width: 64; height: 64 }
    Label { objectName: "txt_itemName"; x: 4; y: 98; width: 94; height: 26; size: 18; centred: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 125
        Title { size: 20; color: Theme.brown; text: "×" }
        Title { objectName: "tmp_itemNum"; size: 20; color: Theme.brown }
    }
    Sprite { id: tick; objectName: "obj_onChoose"; x: 70; y: -6; width: 36; height: 36; source: "ICON/ui/tick" }
}
