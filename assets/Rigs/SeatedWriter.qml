import QtQuick
import Kit

// The writer at the desk, facing the player. The desk's far edge crosses the figure at y 216: the working clips
// are drawn over the desk and end there, the others are drawn behind it.
Figure {
    id: writer

    property int gender: 0
    readonly property string parts: "Gender/" + gender + "/Spine/working/"

    // The values of a long clip that runs through one short cycle again and again.
    function repeated(cycle, count) {
        let values = []
        for (let i = 0; i < count; ++i)
            values = values.concat(cycle)
        return values.concat(cycle[0])
    }

    width: 260; height: 260
    autoplay: "geyoutang"

    Item {
        id: body
        width: 260; height: 260; transformOrigin: Item.Bottom

        Sprite { id: lap; source: writer.parts + "lap"; opacity: 0 }
        Sprite { id: armsRest; source: writer.parts + "arms_rest"; opacity: 0 }
        Sprite { source: writer.parts + "torso" }
        Item {
            id: head
            x: 46; y: 0; width: 168; height: 184; transformOrigin: Item.Bottom

            Sprite { source: writer.parts + "head" }
            Sprite { id: faceWork; source: writer.parts + "face_work" }
            Sprite { id: faceBlink; source: writer.parts + "face_blink"; opacity: 0 }
            Sprite { id: faceRest; source: writer.parts + "face_rest"; opacity: 0 }
            Sprite { id: faceThink; source: writer.parts + "face_think"; opacity: 0 }
        }
        Sprite { id: armLeft; source: writer.parts + "arm" }
        Sprite { id: armRight; source: writer.parts + "arm"; mirror: true }
        Sprite { id: armPen; source: writer.parts + "arm_pen"; opacity: 0 }
        Sprite { id: armChin; source: writer.parts + "arm_chin"; opacity: 0 }
    }
    Sprite { id: thought; source: "Rigs/parts/thought"; x: 186; y: -24; opacity: 0; transformOrigin: Item.BottomLeft }
    Sprite { id: note; source: "Rigs/parts/note"; x: 206; y: 40; opacity: 0 }

    Clip {
        name: "geyoutang"; duration: 4
        Sway { target: lap; property: "opacity"; values: [1, 1] }
        Sway { target: armsRest; property: "opacity"; values: [1, 1] }
        Sway { target: armLeft; property: "opacity"; values: [0, 0] }
        Sway { target: armRight; property: "opacity"; values: [0, 0] }
        Sway { target: faceWork; property: "opacity"; values: [0, 0] }
        Sway { target: faceRest; property: "opacity"; values: [1, 1] }
        Sway { target: body; property: "rotation"; values: [-4, 2, -4] }
        Sway { target: body; property: "y"; values: [8, 4, 8, 4, 8] }
        Sway { target: head; property: "rotation"; values: [-4, 3, -4] }
        Sway { target: note; property: "opacity"; values: [0, 1, 1, 0] }
        Sway { target: note; property: "y"; values: [56, 4] }
    }
    Clip {
        name: "hands_working"; duration: 2.4
        Sway { target: armLeft; property: "y"; values: writer.repeated([0, -7], 8) }
        Sway { target: armRight; property: "y"; values: writer.repeated([-7, 0], 8) }
        Sway { target: head; property: "rotation"; values: [1, 4, 1] }
        Sway { target: head; property: "y"; values: [0, 3, 0, 3, 0] }
        Sway { target: faceWork; property: "opacity"; values: [1, 0, 1, 1]; times: [0, 0.8, 0.86, 1]; steps: true }
        Sway { target: faceBlink; property: "opacity"; values: [0, 1, 0, 0]; times: [0, 0.8, 0.86, 1]; steps: true }
    }
    Clip {
        name: "hands_working_pen"; duration: 2.4
        Sway { target: armLeft; property: "opacity"; values: [0, 0] }
        Sway { target: armPen; property: "opacity"; values: [1, 1] }
        Sway { target: armPen; property: "x"; values: [0, 3, 1, 6, 4, 9, 7, 11, 0] }
        Sway { target: armPen; property: "y"; values: writer.repeated([0, -3], 8) }
        Sway { target: head; property: "rotation"; values: [-5, -1, -5] }
        Sway { target: head; property: "y"; values: [3, 5, 3] }
        Sway { target: faceWork; property: "opacity"; values: [1, 0, 1, 1]; times: [0, 0.8, 0.86, 1]; steps: true }
        Sway { target: faceBlink; property: "opacity"; values: [0, 1, 0, 0]; times: [0, 0.8, 0.86, 1]; steps: true }
    }
    // Planning seeks into this clip, a second for each hour left, so it outlasts the longest outline.
    Clip {
        name: "gousi"; duration: 120
        Sway { target: lap; property: "opacity"; values: [1, 1] }
        Sway { target: armRight; property: "opacity"; values: [0, 0] }
        Sway { target: armChin; property: "opacity"; values: [1, 1] }
        Sway { target: faceWork; property: "opacity"; values: [0, 0] }
        Sway { target: faceThink; property: "opacity"; values: [1, 1] }
        Sway { target: thought; property: "opacity"; values: [1, 1] }
        Sway { target: armLeft; property: "y"; values: [-10, -10] }
        Sway { target: head; property: "rotation"; values: writer.repeated([2, 7], 40) }
        Sway { target: thought; property: "scale"; values: writer.repeated([0.85, 1], 60) }
    }
}
