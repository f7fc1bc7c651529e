import QtQuick
import Kit
import "../DevTools"

// The full cheat panel.
Panel {
    component: "GMView"

    CheatSheet {
        title: "调试面板"
        height: 744
        ticketsText: "月票+30万"

        CheatGroup {
            title: "进度"
            CheatButton { objectName: "btn_getRewardCount"; text: "获奖+21" }
            CheatButton { objectName: "btn_getBuJi"; text: "金手指+1000" }
            CheatButton { objectName: "btn_clearFreeAD"; text: "清空令牌" }
            CheatButton { objectName: "btn_rdmEcharge"; text: "必遇奇遇" }
            CheatButton { objectName: "btn_gflotteryCharge"; text: "重置次数" }
            CheatButton { objectName: "btn_refreshGFShop"; text: "刷新商店" }
            CheatButton { objectName: "btn_unlock_diff_1"; text: "解锁难度" }
            CheatButton { objectName: "btn_testSave"; text: "自动存档" }
        }
        CheatGroup {
            title: "诊断"
            CheatButton { objectName: "btn_openTestPanel"; text: "增长统计" }
            CheatButton { objectName: "btn_hideAndShowUI"; text: "显隐界面" }
            CheatButton { objectName: "btn_CheckRealName"; text: "查看实名" }
            CheatButton { objectName: "btn_updateCurUserWithNewOne"; text: "清空实名" }
            CheatButton { objectName: "btn_addHighScore"; text: "样例高分" }
            CheatButton { objectName: "btn_makeGameThrowError"; tone: "red"; text: "制造报错" }
            CheatButton { objectName: "btn_makeGameCrashed"; tone: "red"; text: "制造崩溃" }
        }
    }
}
