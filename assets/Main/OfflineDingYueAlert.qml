import QtQuick
import Kit

// The bubble over the bookcase: what was earned while the player was away.
TapArea {
    property string component: "OfflineDingYueAlert"

    width: 116
    height: 52

    Box { x: 50; y: 30; width: 16; height: 16; rotation: 45; radius: 3; outline: 2; color: Theme.paper }
    Box { width: 116; height: 40; radius: 20; outline: 2; color: Theme.paper }
    Rectangle { x: 50; y: 36; width: 16; height: 4; color: Theme.paper }
    Sprite { x: 6; y: 5; width: 30; height: 30; source: "ICON/ui/coin" }
    Title { objectName: "txt_earnVal"; x: 38; width: 70; height: 40; size: 20; centred: true }
}
