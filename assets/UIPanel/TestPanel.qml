import QtQuick
import Kit

// The latest gains, in a corner of the main screen.
Panel {
    component: "TestPanel"
    isRepeatable: false

    Frame {
        x: 110; y: 168; width: 320; height: 132

        Amount { x: 16; y: 8; size: 18; source: "ICON/ui/eye"; text: "订阅增长" }
        Amount { x: 168; y: 8; size: 18; source: "ICON/ui/fans"; text: "粉丝增长" }
        Column { objectName: "grid_testDingYue"; x: 16; y: 44 }
        Column { objectName: "grid_testFans"; x: 168; y: 44 }
        CloseButton { objectName: "btn_close"; x: 290; y: -18 }
    }
}
