import QtQuick
import Kit

// The landlord, with a palm fan and the keys to the whole building.
Figure {
    id: figure
    width: 240; height: 320
    autoplay: "animation"

    property string who: "auntie"

    Item {
        width: 240; height: 320; clip: true
        Person {
            id: landlord
            x: 120; y: 196; scale: 1.12
            who: figure.who
            leftArm: 59; leftElbow: -99
            leftProp: "Rigs/landlord/landlord_left"
            rightArm: 18; rightElbow: 118
            rightProp: "Rigs/landlord/landlord_right"
        }
    }

    Clip {
        name: "animation"; duration: 3
        Sway { target: landlord; property: "leftArm"; values: [59, 57, 59, 57, 59, 57, 59, 57, 59] }
        Sway { target: landlord; property: "leftElbow"; values: [-99, -109, -99, -109, -99, -109, -99, -109, -99] }
        Sway { target: landlord; property: "rightArm"; values: [18, 35, 18, 35, 18] }
        Sway { target: landlord; property: "rightElbow"; values: [118, 116, 118, 116, 118] }
        Sway { target: landlord; property: "talk"; values: [0, 1, 0, 1, 0, 1, 0, 1, 0, 0]; times: [0, 0.05, 0.1, 0.15, 0.22, 0.28, 0.33, 0.4, 0.48, 1]; steps: true }
        Sway { target: landlord; property: "tilt"; values: [0, 4, -2, 0] }
        Sway { target: landlord; property: "leftPropAngle"; values: [-12, 8, -12, 8, -12, 8, -12, 8, -12] }
        Sway { target: landlord; property: "rightPropAngle"; values: [-10, 14, -10, 14, -10, 14, -10] }
        Sway { target: landlord; property: "y"; values: [196, 198, 196] }
        Sway { target: landlord; property: "blink"; values: [0, 1, 0, 0]; times: [0, 0.7, 0.76, 1]; steps: true }
    }
}
