import QtQuick
import Kit

Figure {
    width: 160; height: 160

    Sprite { id: kennel1; source: "House/PetHome/parts/kennel_1"; opacity: 0 }
    Sprite { id: kennel2; source: "House/PetHome/parts/kennel_2"; opacity: 0 }
    Sprite { id: kennel3; source: "House/PetHome/parts/kennel_3"; opacity: 0 }
    Sprite { id: sleeper; source: "House/PetHome/parts/sleeper"; x: 40; y: 86; opacity: 0; transformOrigin: Item.Bottom }
    Sprite { id: snore; source: "House/Pet/parts/snore"; x: 104; y: 60; opacity: 0 }

    Clip {
        name: "dog_house1"; duration: 1
        Sway { target: kennel1; property: "opacity"; values: [1, 1] }
    }
    Clip {
        name: "dog_house1_sleep"; duration: 3
        Sway { target: kennel1; property: "opacity"; values: [1, 1] }
        Sway { target: sleeper; property: "opacity"; values: [1, 1] }
        Sway { target: sleeper; property: "scale"; values: [1, 1.06, 1] }
        Sway { target: snore; property: "opacity"; values: [0, 1, 0] }
        Sway { target: snore; property: "y"; values: [68, 44] }
    }
    Clip {
        name: "dog_house2"; duration: 1
        Sway { target: kennel2; property: "opacity"; values: [1, 1] }
    }
    Clip {
        name: "dog_house2_sleep"; duration: 3
        Sway { target: kennel2; property: "opacity"; values: [1, 1] }
        Sway { target: sleeper; property: "opacity"; values: [1, 1] }
        Sway { target: sleeper; property: "scale"; values: [1, 1.06, 1] }
        Sway { target: snore; property: "opacity"; values: [0, 1, 0] }
        Sway { target: snore; property: "y"; values: [68, 44] }
    }
    Clip {
        name: "dog_house3"; duration: 1
        Sway { target: kennel3; property: "opacity"; values: [1, 1] }
    }
    Clip {
        name: "dog_house3_sleep"; duration: 3
        Sway { target: kennel3; property: "opacity"; values: [1, 1] }
        Sway { target: sleeper; property: "opacity"; values: [1, 1] }
        Sway { target: sleeper; property: "scale"; values: [1, 1.06, 1] }
        Sway { target: snore; property: "opacity"; values: [0, 1, 0] }
        Sway { target: snore; property: "y"; values: [68, 44] }
    }
}
