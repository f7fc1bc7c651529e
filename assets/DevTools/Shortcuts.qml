import QtQuick
import Kit

// Money buttons and two shortcuts, to lay over a running game.
View {
    component: "TestGameSC aaaTest"
    x: 20; y: 640; width: 500; height: 204

    Frame { anchors.fill: parent }
    CheatGroup {
        x: 12; y: 12
        title: "快捷测试"

        CheatButton { objectName: "Add1w"; text: "+1万" }
        CheatButton { objectName: "Add10w"; text: "+10万" }
        CheatButton { objectName: "Add100w"; text: "+100万" }
        CheatButton { objectName: "Add1000w"; text: "+1000万" }
        CheatButton { objectName: "Add1y"; text: "+1亿" }
        CheatButton { objectName: "Add10y"; text: "+10亿" }
        CheatButton { objectName: "Add100y"; text: "+100亿" }
        CheatButton { objectName: "Add1000y"; text: "+1000亿" }
        CheatButton { objectName: "Test"; text: "更新策略" }
        CheatButton { objectName: "Test2"; text: "完成搬家" }
    }
}
