import QtQuick
import Kit
import "../Notices"

// The four commentators of an event scene, side by side, with bubbles narrow enough never to overlap.
Item {
    component Onlooker: Item {
        id: onlooker

        property int number

        objectName: "commentator" + number
        x: 13 + (number - 1) * 134.5
        width: 110; height: 130

        Figure { objectName: "face"; source: "Stages/Commentator" + onlooker.number; width: 110; height: 130 }
        WhisperBubble {
            objectName: "WhisperBubble"
            x: 55; y: -4 - boxHeight / 2
            size: 18; characterCountThreshold: 6; paddingX: 22; paddingY: 22
        }
    }

    objectName: "WhispersTrans"
    width: 540; height: 130

    Onlooker { number: 1 }
    Onlooker { number: 2 }
    Onlooker { number: 3 }
    Onlooker { number: 4 }
}
