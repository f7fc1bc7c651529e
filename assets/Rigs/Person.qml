import QtQuick
import Kit

// A jointed person, facing us. The origin is the neck: the hair reaches 155 above it, the soles 165 below.
// Left and right are the screen's; limb angles are degrees outwards from hanging straight down.
Item {
    id: person

    property string who: "boy"    // boy, girl, qiqi, xiaoyu, auntie, uncle
    property string mood: "calm"  // calm, happy, keen, sad, shock, sleep
    property real blink           // above 0.5 the eyes are shut
    property real talk            // above 0.5 the mouth is open
    property real tilt
    property real nod
    property real leftArm: 14
    property real leftElbow: -8
    property real rightArm: 14
    property real rightElbow: -8
    property real stride
    property bool seated          // leaves the legs out
    property string leftProp      // a picture centred on the hand
    property string rightProp
    property real leftPropAngle
    property real rightPropAngle

    // Children stand before the body but behind the arms, like a desk, in the coordinates of the person's parent.
    default property alias furniture: furnitureLayer.data

    readonly property var faces: ({
        calm: [who === "girl" || who === "qiqi" || who === "auntie" ? "lashes" : "open", "smile"],
        happy: ["happy", "open"],
        keen: ["keen", "smile"],
        sad: ["sad", "sad"],
        shock: ["shock", "round"],
        sleep: ["shut", "smile"]
    })

    Item {
        y: person.nod; rotation: person.tilt
        Sprite { source: `Rigs/${person.who}/hair_back`; x: -80; y: -166 }
    }
    Item {
        x: -20; y: 93; rotation: person.stride; visible: !person.seated
        Sprite { source: `Rigs/${person.who}/leg`; x: -27; y: -14 }
    }
    Item {
        x: 20; y: 93; rotation: -person.stride; visible: !person.seated
        Sprite { source: `Rigs/${person.who}/leg`; x: -21; y: -14; mirror: true }
    }
    Sprite { source: `Rigs/${person.who}/body`; x: -62; y: -18 }
    Item {
        y: person.nod; rotation: person.tilt
        Sprite { source: `Rigs/${person.who}/head`; x: -80; y: -166 }
        Sprite { source: "Rigs/face/eyes_" + (person.blink > 0.5 ? "shut" : person.faces[person.mood][0]); x: -50; y: -78 }
        Sprite { source: "Rigs/face/mouth_" + (person.talk > 0.5 ? "open" : person.faces[person.mood][1]); x: -50; y: -78 }
        Sprite { source: `Rigs/${person.who}/hair_front`; x: -80; y: -166 }
    }
    Item {
        id: furnitureLayer
        x: -person.x / person.scale; y: -person.y / person.scale; scale: 1 / person.scale
    }
    Arm {
        x: -36; y: 26; rotation: person.leftArm
        who: person.who; elbow: person.leftElbow; prop: person.leftProp; propAngle: person.leftPropAngle
    }
    Arm {
        x: 36; y: 26; rotation: -person.rightArm
        who: person.who; elbow: -person.rightElbow; prop: person.rightProp; propAngle: person.rightPropAngle
    }
}
