import QtQuick
import Kit

// One save slot: its number, and the save it holds, if any.
Card {
    component: "SaveSlotView"
    width: 468; height: 108

    Item {
        objectName: "Left"
        anchors.fill: parent

        Box { x: 18; y: 20; width: 68; height: 68; radius: 34; color: Theme.paper; outline: 2 }
        Sprite { x: 30; y: 32; width: 44; height: 44; source: "ICON/ui/books" }
        Sprite { objectName: "img_frame"; x: 8; y: 10; width: 88; height: 88 }
        Title { objectName: "RoleName"; x: 104; y: 4; width: 256; height: 30; size: 23 }
        Sprite { x: 104; y: 36; width: 20; height: 20; source: "ICON/ui/medal" }
        Label { objectName: "RoleTitle"; x: 128; y: 34; width: 140; height: 24; size: Theme.small; color: Theme.brown }
        Sprite { x: 272; y: 36; width: 20; height: 20; source: "ICON/ui/calendar" }
        Label { objectName: "playTime"; x: 296; y: 34; width: 166; height: 24; size: Theme.small; color: Theme.brown }
        Sprite { x: 104; y: 60; width: 20; height: 20; source: "ICON/ui/coin" }
        Label { objectName: "RoleMoney"; x: 128; y: 58; width: 330; height: 24; size: Theme.small; color: Theme.brown }
        Sprite { x: 104; y: 83; width: 20; height: 20; source: "ICON/ui/clock" }
        Label { objectName: "SaveTime"; x: 128; y: 81; width: 330; height: 24; size: 15; color: Theme.muted }
        Badge { objectName: "recentSave"; x: 462 - width; y: 6; size: 15; tone: "red"; text: "最近存档" }
    }
    Notice {
        objectName: "obj_empty"
        icon: "ICON/ui/pencil"; heading: "空存档"; hintName: "txt_emptyHint"
    }
    Notice {
        objectName: "obj_damaged"
        icon: "ICON/ui/exclaim"; heading: "存档已损坏"; hint: "无法读取，删除后可以重新使用"
    }
    Notice {
        objectName: "obj_unreadable"
        icon: "ICON/ui/lock"; heading: "存档无法读取"; hint: "无法访问，游戏不会改动它"
    }
    Box {
        x: -6; y: -2; width: 30; height: 30; radius: 15; outline: 2; color: Theme.teal

        Title { objectName: "txt_number"; anchors.fill: parent; size: 19; centred: true; color: Theme.white }
    }

    component Notice: Item {
        property alias icon: picture.source
        property alias heading: headingLabel.text
        property alias hint: hintLabel.text
        property alias hintName: hintLabel.objectName

        anchors.fill: parent

        Box { x: 18; y: 20; width: 68; height: 68; radius: 34; color: Theme.track }
        Sprite { id: picture; x: 32; y: 34; width: 40; height: 40; opacity: 0.8 }
        Title { id: headingLabel; x: 104; y: 22; height: 34; color: Theme.muted }
        Label { id: hintLabel; x: 104; y: 58; height: 26; size: 17; color: Theme.muted }
    }
}
