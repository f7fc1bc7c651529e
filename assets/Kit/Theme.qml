pragma Singleton
import QtQuick

// The game's colours, fonts and sizes.
QtObject {
    readonly property color ink: "#3D2315"
    readonly property color paper: "#FFF9F2"
    readonly property color cream: "#FBEBD0"
    readonly property color brown: "#6F3A29"
    readonly property color muted: "#7A604D"
    readonly property color wood: "#D9A066"
    readonly property color gold: "#F5B53F"
    readonly property color teal: "#2AA4AE"
    readonly property color red: "#D22F2F"
    readonly property color blue: "#4C7CAF"
    readonly property color green: "#7DB561"

    readonly property color white: "#FFFFFF"
    readonly property color grey: "#D8CDC2"
    readonly property color track: "#EBD9C0"
    readonly property color highlight: "#FFE3A1"
    readonly property color deepGreen: "#3F7D2C"
    readonly property color shadow: "#383D2315"
    readonly property color dim: "#B82A180E"

    readonly property string textFont: "LXGW WenKai"
    readonly property string titleFont: "Smiley Sans"

    readonly property int small: 16
    readonly property int smallest: 15  // no text is drawn smaller
    readonly property int body: 20
    readonly property int heading: 24
    readonly property int title: 30

    readonly property real outline: 2.5
    readonly property int touch: 44

    // The colours that a widget's `tone` can name, and the text colour that reads well on each.
    readonly property var tones: ({ "gold": gold, "teal": teal, "red": red, "green": green, "blue": blue,
                                    "brown": brown, "cream": cream, "paper": paper, "grey": grey })
    readonly property var toneText: ({ "gold": ink, "teal": white, "red": white, "green": white, "blue": white,
                                     "brown": white, "cream": ink, "paper": ink, "grey": muted })
}
