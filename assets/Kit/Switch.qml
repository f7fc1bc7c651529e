import QtQuick
import Inkyears

// On or off.
ToggleArea {
    id: toggle

    width: 76
    height: Theme.touch

    Box {
        y: 5; width: toggle.width; height: 34
        radius: 17; outline: Theme.outline
        color: toggle.checked ? Theme.green : Theme.grey
    }
    Box {
        x: toggle.checked ? toggle.width - 38 : 0; y: 3; width: 38; height: 38
        radius: 19; outline: Theme.outline; color: Theme.paper
    }
}
