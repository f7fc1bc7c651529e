import QtQuick
import Inkyears

// A cream patch that groups things inside a dialog; the ground of a list row.
Box {
    color: Theme.cream
    radius: 14
}
