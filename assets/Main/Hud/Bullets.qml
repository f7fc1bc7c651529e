import QtQuick
import Kit

// The lines on which readers' comments fly across the house.
View {
    property int busyLineIndexListMaxCount: 5
    property real offsetX: 20

    component Line: Item { width: 540; height: 45 }

    objectName: "FansBulletScreenMask"
    component: "BulletScreen"
    y: 200; width: 540; height: 360

    Column {
        Line { objectName: "line0" }
        Line { objectName: "line1" }
        Line { objectName: "line2" }
        Line { objectName: "line3" }
        Line { objectName: "line4" }
        Line { objectName: "line5" }
        Line { objectName: "line6" }
        Line { objectName: "line7" }
    }
}
