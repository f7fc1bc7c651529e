import QtQuick
import Inkyears

// An outlined sheet of paper with a soft shadow.
Box {
    color: Theme.paper
    outline: Theme.outline
    radius: 18

    Box { z: -1; y: 5; width: parent.width; height: parent.height; radius: 20; color: Theme.shadow }
}
