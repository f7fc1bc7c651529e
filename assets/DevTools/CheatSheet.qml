import QtQuick
import Kit

// The frame of a cheat panel, with the buttons that both panels have. A panel's own groups go below them.
Dialog {
    id: sheet

    default property alias groups: column.data
    property string ticketsText

    width: 508
    padding: 16

    Column {
        id: column

        CheatGroup {
            title: "作品"
            CheatButton { objectName: "btn_chuban"; text: "达到出版" }
            CheatButton { objectName: "btn_TV"; text: "达到电视" }
            CheatButton { objectName: "btn_movie"; text: "达到电影" }
            CheatButton { objectName: "btn_gainCurMoonCard"; text: sheet.ticketsText }
        }
        CheatGroup {
            title: "角色"
            CheatButton { objectName: "btn_getStrength"; text: "无限体力" }
            CheatButton { objectName: "btn_getLight"; text: "灵感+1万" }
            CheatButton { objectName: "btn_getgold"; text: "金钱+1亿" }
            CheatButton { objectName: "btn_fans"; text: "粉丝+50万" }
            CheatButton { objectName: "btn_skill1"; text: "角色塑造+50" }
            CheatButton { objectName: "btn_skill2"; text: "套路运用+50" }
            CheatButton { objectName: "btn_skill3"; text: "节奏把握+50" }
            CheatButton { objectName: "btn_skill4"; text: "大纲构架+50" }
        }
        CheatGroup {
            title: "物品"
            Input { objectName: "input_getItemId"; width: 116; height: 46; size: 18; placeholder: "物品编号" }
            Input { objectName: "input_getItemCount"; width: 116; height: 46; size: 18; placeholder: "数量" }
            CheatButton { objectName: "btn_getItem"; text: "获得物品" }
            CheatButton { objectName: "btn_getTheme"; text: "全部主题" }
            Input { objectName: "input_loseItemId"; width: 116; height: 46; size: 18; placeholder: "物品编号" }
            Input { objectName: "input_loseItemCount"; width: 116; height: 46; size: 18; placeholder: "数量" }
            CheatButton { objectName: "btn_loseItem"; text: "扣除物品" }
            CheatButton { objectName: "btn_freeAD"; text: "令牌+100" }
        }
        CheatGroup {
            title: "世界"
            CheatButton { objectName: "btn_houseAccomplish"; text: "完成搬家" }
            CheatButton { objectName: "btn_furnitureAccomplish"; text: "家具送达" }
            CheatButton { objectName: "btn_jumpMoonEnd"; text: "跳到月末" }
            CheatButton { objectName: "btn_conclusion"; text: "五年总结" }
        }
    }
}
