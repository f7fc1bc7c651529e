import QtQuick
import Kit

// The rig shared by the onlookers who whisper during an event.
Figure {
    id: figure

    property string who: "commentator_1"

    width: 110; height: 130
    autoplay: "idle"

    Sprite { source: "Stages/people/" + figure.who + "_body" }
    Sprite {
        id: head
        source: "Stages/people/" + figure.who + "_head"
        transformOrigin: Item.Bottom
        Sprite { id: mouth; source: "Stages/people/mouth_open"; x: 45; y: 67; opacity: 0 }
    }

    Clip {
        name: "idle"; duration: 3
        Sway { target: head; property: "rotation"; values: [-3, 3, -3] }
    }

    Clip {
        name: "talk"; duration: 0.8
        Sway { target: head; property: "y"; values: [0, 2, 0, 2, 0] }
        Sway { target: mouth; property: "opacity"; values: [1, 0, 1, 0, 1]; steps: true }
    }
}
