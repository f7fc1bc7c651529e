import QtQuick
import Kit

Figure {
    width: 128; height: 116
    autoplay: "dog_wink"

    Sprite { id: tail; source: "House/Pet/parts/tail"; x: 78; y: 58; transformOrigin: Item.BottomLeft }
    Sprite { id: sitting; source: "House/Pet/parts/sitting"; transformOrigin: Item.Bottom }
    Sprite { id: lying; source: "House/Pet/parts/lying"; opacity: 0; transformOrigin: Item.Bottom }
    Item {
        id: head
        x: 20; y: 0; width: 80; height: 76

        Sprite { source: "House/Pet/parts/head" }
        Sprite { id: open; source: "House/Pet/parts/eyes_open" }
        Sprite { id: wink; source: "House/Pet/parts/eyes_wink"; opacity: 0 }
        Sprite { id: shut; source: "House/Pet/parts/eyes_shut"; opacity: 0 }
    }
    Sprite { id: snore; source: "House/Pet/parts/snore"; x: 76; y: 20; opacity: 0 }

    Clip {
        name: "dog_wink"; duration: 3
        Sway { target: tail; property: "rotation"; values: [0, 18, -6, 18, -6, 18, -6, 18, 0] }
        Sway { target: head; property: "rotation"; values: [0, -4, 10, 10, 0] }
        Sway { target: open; property: "opacity"; values: [1, 0, 1, 1]; times: [0, 0.5, 0.7, 1]; steps: true }
        Sway { target: wink; property: "opacity"; values: [0, 1, 0, 0]; times: [0, 0.5, 0.7, 1]; steps: true }
    }
    Clip {
        name: "dog_paxia"; duration: 1
        Sway { target: head; property: "x"; values: [20, 2] }
        Sway { target: head; property: "y"; values: [0, -4, 36] }
        Sway { target: tail; property: "x"; values: [78, 92] }
        Sway { target: sitting; property: "opacity"; values: [1, 0, 0]; times: [0, 0.7, 1]; steps: true }
        Sway { target: lying; property: "opacity"; values: [0, 1, 1]; times: [0, 0.7, 1]; steps: true }
    }
    Clip {
        name: "dog_sleep"; duration: 3
        Sway { target: head; property: "x"; values: [2, 2] }
        Sway { target: head; property: "y"; values: [36, 34, 36] }
        Sway { target: tail; property: "x"; values: [92, 92] }
        Sway { target: sitting; property: "opacity"; values: [0, 0] }
        Sway { target: lying; property: "opacity"; values: [1, 1] }
        Sway { target: lying; property: "scale"; values: [1, 1.05, 1] }
        Sway { target: open; property: "opacity"; values: [0, 0] }
        Sway { target: shut; property: "opacity"; values: [1, 1] }
        Sway { target: snore; property: "opacity"; values: [0, 1, 0] }
        Sway { target: snore; property: "y"; values: [28, 8] }
    }
}
