import QtQuick
import Kit
import Inkyears

// Ideas that bubble up around the writer while a draft is outlined.
Panel {
    component: "DagaoEffectPanel"
    isRepeatable: false

    // Code sizes it to its word, around the same centre.
    component Idea: TapArea {
        id: idea
        property bool settled: false
        width: 100; height: 40
        Box {
            anchors.fill: parent
            radius: height / 2; color: Theme.paper
            outline: idea.settled ? 4 : 2
            outlineColor: idea.settled ? Theme.gold : Theme.ink
        }
        Label { objectName: "txt"; anchors.centerIn: parent; fit: false }
    }

    Frame {
        x: 92; y: 262; width: 136; height: 56; radius: 28

        Box { x: 124; y: 56; width: 16; height: 14; radius: 7; outline: 2; color: Theme.paper }
        Box { x: 142; y: 72; width: 10; height: 9; radius: 5; outline: 2; color: Theme.paper }
        Sprite { objectName: "img_type"; x: 14; y: 7; width: 42; height: 42 }
        Sprite { x: 59; y: 19; width: 18; height: 18; source: "ICON/ui/plus" }
        Sprite { objectName: "img_fit"; x: 80; y: 7; width: 42; height: 42 }
    }
    Item {
        objectName: "trans_words"
        anchors.fill: parent

        Idea { objectName: "idea0"; x: 90; y: 350 }
        Idea { objectName: "idea1"; x: 345; y: 372 }
        Idea { objectName: "idea2"; x: 85; y: 416 }
        Idea { objectName: "idea3"; x: 355; y: 438 }
        Idea { objectName: "idea4"; x: 85; y: 482 }
        Idea { objectName: "idea5"; x: 350; y: 504 }
        Idea { objectName: "idea6"; x: 110; y: 548 }
    }
    // The manuscript on the drafting bar.
    Item { objectName: "trans_book"; x: 80; y: 720 }
}
