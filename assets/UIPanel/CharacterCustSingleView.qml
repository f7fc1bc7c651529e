import QtQuick
import Kit

// An avatar: fifteen layers of parts on one 240-unit canvas, drawn from the back hair to the front ornament.
View {
    component: "CharacterCustSingleView"
    width: 240; height: 240

    Sprite { objectName: "part_13"; anchors.fill: parent }
    Sprite { objectName: "part_1"; anchors.fill: parent }
    Sprite { objectName: "part_14"; anchors.fill: parent }
    Sprite { objectName: "part_10"; anchors.fill: parent }
    Sprite { objectName: "part_11"; anchors.fill: parent }
    Sprite { objectName: "part_9"; anchors.fill: parent }
    Sprite { objectName: "part_7"; anchors.fill: parent }
    Sprite { objectName: "part_5"; anchors.fill: parent }
    Sprite { objectName: "part_6"; anchors.fill: parent }
    Sprite { objectName: "part_2"; anchors.fill: parent }
    Sprite { objectName: "part_3"; anchors.fill: parent }
    Sprite { objectName: "part_8"; anchors.fill: parent }
    Sprite { objectName: "part_4"; anchors.fill: parent }
    Sprite { objectName: "part_0"; anchors.fill: parent }
    Sprite { objectName: "part_12"; anchors.fill: parent }
}
