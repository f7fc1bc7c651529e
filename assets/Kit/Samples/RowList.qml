import QtQuick
import Kit

// An empty list, for looking at rows away from their dialog.
Panel {
    Overlay {}
    Dialog {
        height: 880
        titled: false; closable: false

        Column { objectName: "rows"; width: 432; spacing: 8 }
    }
}
