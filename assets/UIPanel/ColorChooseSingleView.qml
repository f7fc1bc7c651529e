import QtQuick
import Kit

// One colour of a palette; the chosen one is ringed.
View {
    component: "ColorChooseSingleView"
    width: 62; height: 62

    Card {
        objectName: "btn_swatch"
        anchors.fill: parent
        radius: 31
        color: Theme.paper
        Box { objectName: "img_color"; anchors { fill: parent; margins: 8 } radius: 23; outline: Theme.outline }
    }
}
