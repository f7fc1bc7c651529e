import QtQuick

// The root of a plain list row, as wide as the list of a standard dialog.
Well {
    property string component

    width: 432
    height: 120
}
