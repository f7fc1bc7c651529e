import QtQuick
import Kit

// The editors' meeting that gives a serial its first score.
Paper {
    property string component: "E_Scoer"
    property real showSingleStarTimeOffset: 0.18
    property real starScale: 1.8
    property real starScaleTime: 0.12

    // A line of nine rating icons over their faint outlines.
    component Line: Item {
        id: line

        property alias name: icons.objectName
        property string slot: "star"

        width: 246; height: 22
        scale: 1.2; transformOrigin: Item.TopLeft

        Row {
            spacing: 6; opacity: 0.16
            Repeater {
                model: new Array(9).fill("ICON/ui/" + line.slot)
                Sprite { required property string modelData; width: 22; height: 22; source: modelData; grey: true }
            }
        }
        Row { id: icons; spacing: 6 }
    }
    component Rating: Well {
        id: rating

        default property alias lines: column.data
        property alias caption: label.text
        property alias icon: picture.source

        x: 54; width: 432; radius: 12

        Sprite { id: picture; x: 8; anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28 }
        Label { id: label; x: 40; width: 80; height: rating.height; size: 18; color: Theme.brown }
        Column { id: column; x: 126; y: 6; spacing: 7 }
    }

    Figure { source: "Stages/Score"; width: 540; height: 960 }

    Title { objectName: "txt_netName"; x: 58; y: 102; width: 420; height: 34; color: Theme.blue }
    Rating {
        y: 138; height: 38; caption: "题材契合"; icon: "ICON/ui/book"; color: "#E4EEF7"
        Line { name: "trans_net_fitStarGrid" }
    }
    Rating {
        y: 180; height: 38; caption: "写作能力"; icon: "ICON/ui/pencil"; color: "#E4EEF7"
        Line { name: "trans_net_skillStarGrid" }
    }

    Title { objectName: "txt_bookName"; x: 54; y: 230; width: 428; height: 36; color: Theme.red }
    Rating {
        y: 268; height: 97; caption: "题材契合"; icon: "ICON/ui/book"
        Line { name: "trans_role_fitStarGrid" }
        Line { name: "trans_role_fitMoonGrid"; slot: "moon" }
        Line { name: "trans_role_fitSunGrid"; slot: "sun" }
    }
    Rating {
        y: 369; height: 97; caption: "写作能力"; icon: "ICON/ui/pencil"
        Line { name: "trans_role_skillStarGrid" }
        Line { name: "trans_role_skillMoonGrid"; slot: "moon" }
        Line { name: "trans_role_skillSunGrid"; slot: "sun" }
    }

    Title { objectName: "txt_Awaiting"; x: 216; y: 506; width: 190; height: 52; size: 28; color: Theme.cream }
    Title { objectName: "txt_finaScore"; x: 130; y: 506; width: 280; height: 52; size: 40; color: Theme.gold; centred: true; visible: false }
    Sprite { source: "Stages/parts/gauge"; x: 180; y: 596; width: 180; height: 110 }
    Item {
        objectName: "needle"
        x: 260; y: 616; width: 20; height: 140

        Sprite { source: "Stages/parts/needle"; width: 20; height: 80 }
    }
    Emitter { objectName: "sparkles"; x: 270; y: 532; sources: ["ICON/ui/sparkle"]; count: 16; life: 0.7; speed: 300; spin: 200; particleSize: 24 }
    Button { objectName: "btn_close"; x: 170; y: 888; width: 200; tone: "gold"; grey: true; text: "听听点评" }
}
