import QtQuick
import Kit
import Inkyears

// A box to tick, and its label.
ToggleArea {
    id: toggle

    property alias text: label.text
    property alias labelName: label.objectName

    width: 40 + label.implicitWidth
    height: Theme.touch

    Box { y: 7; width: 30; height: 30; radius: 8; outline: Theme.outline; color: Theme.white }
    SvgPicture { visible: toggle.checked; x: -1; y: 1; width: 36; height: 36; source: "ICON/ui/tick" }
    Label { id: label; x: 40; height: toggle.height; size: 18 }
}
