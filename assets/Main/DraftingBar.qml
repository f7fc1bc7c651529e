import QtQuick
import Kit

// The book page while a new book is still a draft: its manuscript, how far it has come, and its four values.
Item {
    visible: false
    x: 20; y: 648; width: 500; height: 154

    Sprite { x: 0; y: 2; width: 124; height: 150; source: "Main/draft/manuscript" }
    Sprite { objectName: "img_draftType"; x: 24; y: 30; width: 72; height: 72 }
    ItemCell { x: 74; y: 100; width: 50; color: Theme.cream; iconName: "img_draftTheme" }

    Badge { id: tag; x: 136; y: 6; tone: "brown"; text: "新书稿" }
    Title { objectName: "txt_draftPair"; x: tag.x + tag.width + 8; y: 2; width: 490 - x; height: 36; size: 26 }

    Item {
        objectName: "ProsessShow"
        x: 136; y: 42; width: 360; height: 28

        Label { objectName: "txt_processDes"; width: 92; height: 28; size: 18; color: Theme.muted; text: "等待打稿" }
        Bar { objectName: "img_progressBar"; x: 96; y: 5; width: 208; tint: Theme.gold }
        Title { objectName: "prosessLetter"; x: 308; width: 52; height: 28; size: 22; centred: true; text: "0%" }
    }

    component Value: Well {
        property alias icon: picture.source
        property alias labelName: label.objectName
        width: 176; height: 34; radius: 12
        Sprite { id: picture; x: 10; y: 3; width: 28; height: 28 }
        Label { id: label; x: 46; width: 122; height: 34; size: 18 }
    }
    Grid {
        x: 136; y: 78; columns: 2; columnSpacing: 8; rowSpacing: 4

        Value { icon: "ICON/ui/house"; labelName: "txt_draftValue0" }
        Value { icon: "ICON/ui/fans"; labelName: "txt_draftValue1" }
        Value { icon: "ICON/ui/film"; labelName: "txt_draftValue2" }
        Value { icon: "ICON/ui/pencil"; labelName: "txt_draftValue3" }
    }
}
