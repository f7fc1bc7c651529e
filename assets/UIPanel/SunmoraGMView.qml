import QtQuick
import Kit
import "../DevTools"

// The reduced cheat panel.
Panel {
    component: "SunmoraGMView"

    CheatSheet {
        title: "简易调试"
        height: 568
        ticketsText: "月票+3000"

        CheatGroup {
            title: "其他"
            CheatButton { objectName: "btn_getBuJi"; text: "领取补给" }
            CheatButton { objectName: "btn_openTestPanel"; text: "增长统计" }
            CheatButton { objectName: "btn_hideAndShowUI"; text: "显隐界面" }
        }
    }
}
