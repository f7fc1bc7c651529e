import QtQuick
import Kit
import "Hud"

// The main screen: everything that lies over the house while a game is played.
Panel {
    id: screen

    property bool writing: false

    objectName: "UI"
    component: "MainPanel"

    TopBar {}
    SideButtons {}
    Pages { writing: screen.writing }
    BottomBar {}
    Bullets {}

    // Shown in debug mode only.
    Column {
        objectName: "Diagnostics"
        x: 72; y: 280
        visible: false

        Label { objectName: "txt_scoer"; size: Theme.small; color: Theme.red }
        Label { objectName: "txt_total"; size: Theme.small; color: Theme.red }
        Label { objectName: "txt_shangxian"; size: Theme.small; color: Theme.red }
    }
}
