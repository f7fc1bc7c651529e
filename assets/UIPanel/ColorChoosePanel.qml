import QtQuick
import Kit

// A part's palette. The figure behind changes with every tap.
Panel {
    component: "ColorChoosePanel"
    isRepeatable: false

    Overlay { objectName: "btn_emptyClose"; color: "transparent" }
    Dialog {
        title: "选择颜色"
        closeName: "btn_closeColors"
        height: 372
        anchors.centerIn: undefined
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 24

        Grid { objectName: "trans_colors"; width: 432; columns: 6; spacing: 12 }
    }
}
