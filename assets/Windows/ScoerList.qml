import QtQuick
import Kit
import "../UIPanel/Phone"

// The local high scores, best first, as a page over the screen they open from: ten places, the first three with
// trophies, and the lines of the list in one text laid over them.
PhonePage {
    id: page
    backName: "btn_close"
    title: "最高分"
    headerColor: Theme.wood

    readonly property int rowHeight: 52

    Box {
        x: 12; y: 14; width: 432; height: 56; radius: 18
        outline: Theme.outline; color: Theme.highlight
        Sprite { x: 14; y: 8; width: 40; height: 40; source: "ICON/ui/medal" }
        Title { x: 64; width: 220; height: 56; size: 24; color: Theme.brown; text: "本机前十名" }
        Label { x: 240; width: 176; height: 56; size: 16; color: Theme.muted; text: "按得分高低排列"; horizontalAlignment: Text.AlignRight }
    }

    // One place a line, as high as the lines of the list.
    Repeater {
        model: 10
        Well {
            id: place
            required property int index
            x: 12; y: 84 + place.index * 52; width: 432; height: 46; radius: 14
            color: place.index < 3 ? Theme.highlight : Theme.cream

            Sprite {
                x: 10; y: 5; width: 32; height: 36
                visible: place.index < 3
                source: place.index < 3 ? "Stages/parts/trophy_" + (place.index + 1) : ""
            }
            Title {
                x: 6; width: 42; height: 46; size: 22; centred: true; color: Theme.muted
                text: place.index < 3 ? "" : place.index + 1
            }
        }
    }

    Item {
        objectName: "Highlist"
        x: 64; y: 84; width: 364; height: 10 * page.rowHeight
        clip: true

        Label {
            objectName: "Text"
            // Each line sits in the middle of its place.
            y: 10; width: parent.width; height: parent.height - 10
            size: 21; fit: false
            lineHeightMode: Text.FixedHeight; lineHeight: page.rowHeight
            verticalAlignment: Text.AlignTop
        }
    }

    Button {
        objectName: "btn_openRank"
        visible: false
        x: 108; y: 84 + 10 * page.rowHeight + 12; width: 240
        tone: "teal"; icon: "ICON/ui/chart"; text: "全网排行"
    }
}
