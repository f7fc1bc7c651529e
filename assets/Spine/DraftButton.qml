import QtQuick
import Kit

// The round button under the draft. Every clip holds its last pose.
Figure {
    width: 120; height: 120

    Sprite { source: "Spine/DraftButtonParts/base"; x: 3; y: 6 }
    Item {
        id: cap
        x: 60; y: 56
        Item {
            id: writeFace
            Sprite { source: "Spine/DraftButtonParts/write"; x: -56; y: -56 }
            Item {
                id: writeIcon
                x: 0; y: 0
                Sprite { source: "Spine/DraftButtonParts/writeIcon"; x: -21; y: -44 }
            }
        }
        Item {
            id: restFace
            opacity: 0
            Sprite { source: "Spine/DraftButtonParts/rest"; x: -56; y: -56 }
            Item {
                id: restIcon
                x: 0; y: 0
                Sprite { source: "Spine/DraftButtonParts/restIcon"; x: -24; y: -41 }
            }
        }
        Item {
            id: uploadFace
            opacity: 0
            Sprite { source: "Spine/DraftButtonParts/upload"; x: -56; y: -56 }
            Item {
                id: uploadIcon
                x: 0; y: 0
                Sprite { source: "Spine/DraftButtonParts/uploadIcon"; x: -39; y: -43 }
            }
        }
        Item {
            id: sleepFace
            opacity: 0
            Sprite { source: "Spine/DraftButtonParts/sleep"; x: -56; y: -56 }
            Item {
                id: sleepIcon
                x: 0; y: 0
                Sprite { source: "Spine/DraftButtonParts/sleepIcon"; x: -33; y: -38 }
            }
        }
        Item {
            id: finishFace
            opacity: 0
            Sprite { source: "Spine/DraftButtonParts/finish"; x: -56; y: -56 }
            Item {
                id: finishIcon
                x: 0; y: 0
                Sprite { source: "Spine/DraftButtonParts/finishIcon"; x: -22; y: -39 }
            }
        }
    }

    Clip {
        name: "idle_shuangchuan"; duration: 1
        Sway { target: writeFace; property: "opacity"; values: [0, 0] }
        Sway { target: uploadFace; property: "opacity"; values: [1, 1] }
        Sway { target: uploadIcon; property: "y"; values: [0, -6, 0, -6, 0] }
    }

    Clip {
        name: "idle_sleep"; duration: 1
        Sway { target: writeFace; property: "opacity"; values: [0, 0] }
        Sway { target: sleepFace; property: "opacity"; values: [1, 1] }
        Sway { target: sleepIcon; property: "rotation"; values: [0, -10, 8, 0] }
    }

    Clip {
        name: "idle_wanjie"; duration: 1
        Sway { target: writeFace; property: "opacity"; values: [0, 0] }
        Sway { target: finishFace; property: "opacity"; values: [1, 1] }
        Sway { target: finishIcon; property: "scale"; values: [1, 1.12, 1, 1.12, 1] }
    }

    Clip {
        name: "idle_xiezuo"; duration: 1
        Sway { target: writeIcon; property: "x"; values: [0, 5, 0, 5, 0] }
        Sway { target: writeIcon; property: "rotation"; values: [0, 8, 0, 8, 0] }
    }

    Clip {
        name: "idle_xiuxi"; duration: 1
        Sway { target: writeFace; property: "opacity"; values: [0, 0] }
        Sway { target: restFace; property: "opacity"; values: [1, 1] }
        Sway { target: restIcon; property: "rotation"; values: [0, -7, 5, 0] }
    }

    Clip {
        name: "idle_xiezuo_anya"; duration: 0.1
        Sway { target: cap; property: "y"; values: [56, 62] }
        Sway { target: cap; property: "scale"; values: [1, 0.97] }
    }

    Clip {
        name: "idle_xiuxi_anya"; duration: 0.1
        Sway { target: writeFace; property: "opacity"; values: [0, 0] }
        Sway { target: restFace; property: "opacity"; values: [1, 1] }
        Sway { target: cap; property: "y"; values: [56, 62] }
        Sway { target: cap; property: "scale"; values: [1, 0.97] }
    }

    Clip {
        name: "xiuxi_z_xiezuo"; duration: 0.6
        Sway { target: cap; property: "y"; values: [56, 62, 54, 56]; times: [0, 0.42, 0.75, 1] }
        Sway { target: restFace; property: "opacity"; values: [1, 0, 0]; times: [0, 0.42, 1]; steps: true }
        Sway { target: writeFace; property: "opacity"; values: [0, 1, 1]; times: [0, 0.42, 1]; steps: true }
        Sway { target: writeIcon; property: "scale"; values: [0.5, 0.5, 1.15, 1]; times: [0, 0.42, 0.75, 1] }
    }

    Clip {
        name: "xiezuo_z_xiuxi"; duration: 0.6
        Sway { target: cap; property: "y"; values: [56, 62, 54, 56]; times: [0, 0.42, 0.75, 1] }
        Sway { target: writeFace; property: "opacity"; values: [1, 0, 0]; times: [0, 0.42, 1]; steps: true }
        Sway { target: restFace; property: "opacity"; values: [0, 1, 1]; times: [0, 0.42, 1]; steps: true }
        Sway { target: restIcon; property: "scale"; values: [0.5, 0.5, 1.15, 1]; times: [0, 0.42, 0.75, 1] }
    }
}
