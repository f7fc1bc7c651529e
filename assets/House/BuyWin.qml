import QtQuick
import Kit
import "../UIPanel/Shop"

// The shop: a strip of tabs beside their pages, in the same order.
Item {
    component ShopTab: Item {
        property alias source: picture.source
        property alias text: label.text

        width: 84; height: 68

        Card {
            objectName: "btn_tab"
            width: 84; height: 68

            Sprite { id: picture; x: 20; y: 3; width: 44; height: 44 }
            Label { id: label; y: 45; width: 84; height: 20; size: Theme.small; centred: true }
        }
    }
    component Page: Item {
        property alias text: slogan.text

        anchors.fill: parent

        Box {
            width: 360; height: 52; radius: 14; color: Theme.brown

            Sprite { x: 8; y: 6; width: 40; height: 40; source: "ICON/ui/shop" }
            Label { id: slogan; x: 56; width: 296; height: 52; size: 18; color: Theme.paper }
        }
        Scroll {
            objectName: "scrollView"
            y: 60; width: 368; height: 612

            Column { objectName: "Content"; width: 360; spacing: 8 }
        }
    }

    Overlay { objectName: "btn_emptyClose" }
    Dialog {
        objectName: "Buys"
        width: 504; height: 784; padding: 16
        title: "商店"

        Item {
            objectName: "bg_1"
            anchors.fill: parent

            Column {
                objectName: "TagMenu"
                spacing: 4

                ShopTab { objectName: "tab_house"; source: "ICON/ui/house"; text: "房屋" }
                ShopTab { objectName: "tab_clock"; source: "ICON/item/clock_1"; text: "闹钟" }
                ShopTab { objectName: "tab_bed"; source: "ICON/item/bed_2"; text: "床铺" }
                ShopTab { objectName: "tab_desk"; source: "ICON/item/desk_2"; text: "书桌" }
                ShopTab { objectName: "tab_letterBox"; source: "ICON/item/letter_box_2"; text: "信箱" }
                ShopTab { objectName: "tab_bookcase"; source: "ICON/item/bookcase_1"; text: "书柜" }
                ShopTab { objectName: "tab_phone"; source: "ICON/item/phone_1"; text: "手机" }
                ShopTab { objectName: "tab_pet"; source: "ICON/item/pet_2"; text: "宠物" }
                ShopTab { objectName: "tab_appliances"; source: "ICON/item/tv_1"; text: "家电" }
                ShopTab { objectName: "tab_showBox"; source: "ICON/item/show_box_2"; text: "奖杯柜" }
            }
            Item {
                objectName: "ContentMenu"
                x: 108; width: 368; height: 672

                Page { objectName: "page_house"; text: "屋子越大，装得下的灵感越多" }
                Page { objectName: "page_clock"; text: "定好闹钟，一口气多写几章" }
                Page { objectName: "page_bed"; text: "睡得香，第二天才写得动" }
                Page { objectName: "page_desk"; text: "家伙称手，码字如飞" }
                Page { objectName: "page_letterBox"; text: "读者的来信里藏着灵感" }
                Page { objectName: "page_bookcase"; text: "人不在家，书也替你攒钱" }
                Page { objectName: "page_phone"; text: "换部手机，解锁新游戏" }
                Page { objectName: "page_pet"; text: "有它陪着，出门总有收获" }
                Page { objectName: "page_appliances"; text: "住得舒服，体力才跟得上" }
                Page { objectName: "page_showBox"; text: "摆出奖杯，下笔更有底气" }
            }
            Wallet { anchors { right: parent.right; rightMargin: 8; bottom: parent.bottom; bottomMargin: 4 } }
        }
    }
}
