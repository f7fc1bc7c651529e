import QtQuick
import Kit
import "Phone"
import "../Notices"

// The writer's phone: a home screen of apps and of site folders, with a site's page, the mailbox and the games over it.
Panel {
    component: "CellPhonePanel"
    isRepeatable: false
    property real maxTagwidth: 96
    property real curTagWidth: 76

    // A folder of the sites of one level: their small icons in a frosted tile.
    component SiteFolder: Item {
        width: 76; height: 104

        TapArea {
            objectName: "btn"
            width: 76; height: 76

            Box { x: 0; y: 4; width: 76; height: 76; radius: 22; color: Theme.shadow }
            Box { anchors.fill: parent; radius: 22; outline: Theme.outline; color: "#D9FFF9F2"; color2: "#C8FBEBD0" }
            Grid { objectName: "grid"; x: 9; y: 9; columns: 2; spacing: 6 }
        }
        Label { objectName: "txt_label"; y: 80; width: 76; height: 24; size: 16; centred: true }
    }

    // Two months of one ranking, over the shared sliding tag.
    component MonthPair: Row {
        id: pair
        property string thisName
        property string lastName
        TapArea { objectName: pair.thisName; width: 100; height: 44; Title { anchors.fill: parent; size: 19; centred: true; text: "本月" } }
        TapArea { objectName: pair.lastName; width: 100; height: 44; Title { anchors.fill: parent; size: 19; centred: true; text: "上月" } }
    }

    Overlay { objectName: "btn_emptyClose" }
    CloseButton { objectName: "btn_close"; x: 478; y: 12 }

    Item {
        objectName: "trans_content"
        x: 30; y: 64; width: 480; height: 880

        // The body, its side buttons and its glass.
        Box { x: 0; y: 8; width: 480; height: 880; radius: 58; color: Theme.shadow }
        Box { x: -4; y: 150; width: 8; height: 60; radius: 4; outline: 2; color: Theme.brown }
        Box { x: 476; y: 120; width: 8; height: 90; radius: 4; outline: 2; color: Theme.brown }
        Box { anchors.fill: parent; radius: 58; outline: Theme.outline; color: "#5A3A2A"; color2: Theme.ink }
        Box { x: 5; y: 5; width: 470; height: 870; radius: 53; color: "#00000000"; outline: 2; outlineColor: "#8A6A55" }

        Item {
            id: screen
            x: 12; y: 12; width: 456; height: 856
            clip: true

            // The wallpaper: a morning sky over green hills.
            Box { anchors.fill: parent; radius: 46; outline: 2; color: "#9ED8E0"; color2: "#FDEFD6" }
            Box { x: 354; y: 72; width: 80; height: 80; radius: 40; outline: 2; color: "#FFE27A"; color2: Theme.gold }
            Box { x: 334; y: 122; width: 74; height: 26; radius: 13; color: Theme.white; opacity: 0.92 }
            Box { x: 356; y: 108; width: 40; height: 30; radius: 15; color: Theme.white; opacity: 0.92 }
            Box { x: -70; y: 560; width: 380; height: 240; radius: 120; outline: 2; color: "#A9D98A"; color2: Theme.green }
            Box { x: 170; y: 600; width: 360; height: 200; radius: 100; outline: 2; color: "#C3E6A0"; color2: "#94C878" }
            Box { x: 0; y: 740; width: 456; height: 116; radius: 46; color: "#94C878" }
            Rectangle { x: 0; y: 740; width: 456; height: 40; color: "#94C878" }

            // A calendar widget with the day of the game.
            Box {
                x: 24; y: 62; width: 316; height: 92; radius: 26
                outline: Theme.outline; color: "#E6FFF9F2"
                Sprite { x: 16; y: 14; width: 64; height: 64; source: "ICON/ui/calendar" }
                Title { objectName: "txt_date"; x: 92; y: 10; width: 210; height: 42; size: 30; color: Theme.brown }
                Label { x: 92; y: 52; width: 210; height: 28; size: 17; color: Theme.muted; text: "今天也要好好码字哦" }
            }

            Item {
                objectName: "trans_home"
                anchors.fill: parent

                Column {
                    x: 32; y: 176
                    spacing: 18

                    Grid {
                        columns: 4; columnSpacing: 28; rowSpacing: 14

                        AppIcon { objectName: "btn_wiki"; text: "作家助手"; source: "ICON/ui/books"; color: "#8FCB74"; color2: Theme.green }
                        AppIcon { objectName: "btn_goldFinger"; text: "金手指"; source: "ICON/ui/gold_finger"; color: "#FFD36E"; color2: Theme.gold }
                        AppIcon { objectName: "btn_summary"; text: "五年总结"; source: "ICON/ui/trophy"; color: "#E7B27E"; color2: Theme.wood }
                        AppIcon { objectName: "btn_update"; text: "更新"; source: "ICON/ui/refresh"; color: "#7FA6D2"; color2: Theme.blue }
                        AppIcon { objectName: "btn_community"; text: "社区"; source: "ICON/ui/comment"; color: "#F08A7E"; color2: "#D9594C" }
                        AppIcon { objectName: "btn_joinQQ"; text: "读者群"; source: "ICON/ui/fans"; color: "#6CC8CF"; color2: Theme.teal }
                        AppIcon { objectName: "btn_highScores"; text: "最高分"; source: "ICON/ui/medal"; color: "#F2C879"; color2: Theme.wood }
                    }

                    // The sites, one folder a level.
                    Item {
                        objectName: "trans_siteShelf"
                        x: -12; width: 416; height: 264

                        Box { anchors.fill: parent; radius: 28; color: "#66FFF9F2"; outline: 2; outlineColor: "#80FFFFFF" }
                        Title { x: 18; y: 6; height: 30; size: 19; color: Theme.brown; text: "书站" }
                        Label { x: 64; y: 6; height: 30; size: 15; color: Theme.muted; text: "按等级收好的小说网站" }
                        Grid {
                            objectName: "trans_folders"
                            x: 12; y: 34
                            columns: 4; columnSpacing: 28; rowSpacing: 14

                            SiteFolder { objectName: "folder_1" }
                            SiteFolder { objectName: "folder_2" }
                            SiteFolder { objectName: "folder_3" }
                            SiteFolder { objectName: "folder_4" }
                            SiteFolder { objectName: "folder_5" }
                            SiteFolder { objectName: "folder_6" }
                            SiteFolder { objectName: "folder_7" }
                        }
                    }
                }

                // Opens the high scores over the home screen.
                Item { objectName: "HighestScoer"; property string component: "HighestScoer" }

                // The dock.
                Box {
                    x: 16; y: 702; width: 424; height: 120; radius: 36
                    outline: 2; color: "#99FFF9F2"; color2: "#B3FBEBD0"
                }
                Row {
                    x: 32; y: 712
                    spacing: 28

                    AppIcon { objectName: "btn_games"; text: "游戏"; source: "CellPhone/app_games"; color: "#B28EE0"; color2: "#8E68C4" }
                    AppIcon {
                        objectName: "btn_mail"; text: "邮件"; source: "ICON/ui/letter"; color: "#6CC8CF"; color2: Theme.teal
                        Box {
                            objectName: "obj_mailRedPoint"
                            x: 54; y: -8; width: Math.max(28, mailCount.implicitWidth + 14); height: 28; radius: 14
                            outline: 2; color: Theme.red
                            Title { id: mailCount; objectName: "txt_mailCount"; anchors.centerIn: parent; size: 17; color: Theme.white }
                        }
                    }
                    AppIcon { objectName: "btn_archive"; text: "存档"; source: "ICON/ui/save"; color: "#7FA6D2"; color2: Theme.blue }
                    AppIcon { objectName: "btn_setting"; text: "设置"; source: "ICON/ui/gear"; color: "#C9B8A6"; color2: "#A08C78" }
                }
            }

            // An open folder, grown out of its tile.
            Item {
                objectName: "trans_folderOverlay"
                anchors.fill: parent
                visible: false

                TapArea {
                    objectName: "btn_folderClose"
                    anchors.fill: parent
                    Box { anchors.fill: parent; radius: 46; color: "#8C3D2315" }
                }
                Box {
                    objectName: "Folder"
                    anchors.centerIn: parent
                    width: 360; height: 300; radius: 36
                    outline: Theme.outline; color: "#F2FFF9F2"; color2: "#F2FBEBD0"

                    Title { objectName: "txt_folderTitle"; y: 16; width: parent.width; height: 40; size: 26; color: Theme.brown; centred: true }
                    Grid { objectName: "trans_folderGrid"; x: 36; y: 80; columns: 3; columnSpacing: 12; rowSpacing: 12 }
                    Label { y: 254; width: parent.width; height: 28; size: 15; color: Theme.muted; centred: true; text: "点空白处收起" }
                }
            }

            // A site's page.
            PhonePage {
                objectName: "trans_site"
                visible: false
                backName: "btn_netBack"
                titleName: "txt_netName"

                // The high scores, from the corner of the site's header, open over its page.
                Item { objectName: "HighestScoerPanel"; property string component: "HighestScoerPanel" }
                SpriteButton { objectName: "btn_siteHighScores"; x: 396; y: -54; width: 48; height: 48; source: "ICON/ui/medal" }

                Carousel {
                    objectName: "scroll_lunBo"
                    x: 16; y: 10
                    singleWidth: 424; gridStartPos: -212
                    height: 140
                }

                Box { x: 12; y: 160; width: 432; height: 52; radius: 16; color: Theme.cream }
                Box { objectName: "img_tabFrame"; x: 18; y: 165; width: 136; height: 42; radius: 14; outline: Theme.outline; color: Theme.highlight }
                Row {
                    x: 18; y: 164
                    TapArea { objectName: "btn_moonCardTab"; width: 140; height: 44; Title { objectName: "txt_moonCardTab"; anchors.fill: parent; size: 21; centred: true; text: "月票榜" } }
                    TapArea { objectName: "btn_newBookTab"; width: 140; height: 44; Title { objectName: "txt_newBookTab"; anchors.fill: parent; size: 21; centred: true; text: "新书榜" } }
                    TapArea { objectName: "btn_recruitTab"; width: 140; height: 44; Title { objectName: "txt_recruitTab"; anchors.fill: parent; size: 21; centred: true; text: "作者招募" } }
                }

                Item {
                    objectName: "trans_rankArea"
                    y: 220; width: parent.width; height: parent.height - 220

                    Item {
                        objectName: "trans_monthTrack"
                        x: 128; y: 0; width: 200; height: 44

                        Box { anchors.fill: parent; radius: 22; outline: 2; color: Theme.track }
                        Item { objectName: "trans_thisMonthAnchor"; x: 0; width: 100; height: 44 }
                        Item { objectName: "trans_lastMonthAnchor"; x: 100; width: 100; height: 44 }
                        Box { objectName: "img_monthTag"; x: 12; y: 5; width: 76; height: 34; radius: 17; outline: 2; color: Theme.gold }
                        MonthPair { objectName: "trans_moonCardMonths"; thisName: "btn_moonCardThisMonth"; lastName: "btn_moonCardLastMonth" }
                        MonthPair { objectName: "trans_newBookMonths"; thisName: "btn_newBookThisMonth"; lastName: "btn_newBookLastMonth"; visible: false }
                    }
                    Scroll {
                        objectName: "scroll_rank"
                        x: 12; y: 52; width: 432; height: parent.height - 52 - 118
                        Column { objectName: "trans_rankGrid"; width: 432; spacing: 6 }
                    }
                    Column { objectName: "trans_roleRank"; x: 12; y: parent.height - 110; width: 432 }
                }

                Item {
                    objectName: "trans_recruitArea"
                    y: 220; width: parent.width; height: parent.height - 220
                    visible: false

                    Scroll {
                        objectName: "scroll_recruit"
                        x: 12; y: 0; width: 432; height: parent.height - 40
                        Column { objectName: "trans_recruitGrid"; width: 432; spacing: 12 }
                    }
                    Label {
                        objectName: "txt_noRecruit"
                        y: 80; width: parent.width; height: 40
                        size: 20; color: Theme.muted; centred: true; text: "这家网站眼下没有招募作者"
                    }
                }
            }

            // The mailbox.
            PhonePage {
                objectName: "trans_mail"
                visible: false
                backName: "btn_mailBack"
                title: "邮件"
                headerColor: Theme.blue

                Item { objectName: "trans_letters"; x: 12; y: 12; width: 432; height: parent.height - 56 }
                Column {
                    objectName: "txt_noLetter"
                    y: 160; width: parent.width
                    spacing: 12
                    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 120; source: "ICON/ui/letter"; grey: true }
                    Label { width: parent.width; height: 32; size: 20; color: Theme.muted; centred: true; text: "收件箱空空如也" }
                }
            }

            // The status bar and the bar that leads home lie over every page.
            Title { objectName: "txt_time"; x: 40; y: 12; width: 80; height: 28; size: 20 }
            Box { x: 168; y: 12; width: 120; height: 28; radius: 14; color: Theme.ink }
            Row {
                x: 340; y: 16; spacing: 3
                Box { y: 14; width: 5; height: 6; radius: 1; color: Theme.ink }
                Box { y: 10; width: 5; height: 10; radius: 1; color: Theme.ink }
                Box { y: 6; width: 5; height: 14; radius: 1; color: Theme.ink }
                Box { y: 2; width: 5; height: 18; radius: 1; color: Theme.ink }
            }
            Box {
                x: 376; y: 16; width: 38; height: 20; radius: 6; outline: 2; color: "#00000000"
                Box { x: 4; y: 4; width: 24; height: 12; radius: 3; color: Theme.deepGreen }
            }
            Box { x: 416; y: 22; width: 4; height: 8; radius: 2; color: Theme.ink }
            TapArea {
                objectName: "btn_homeBar"
                x: 148; y: 812; width: 160; height: 44
                Box { anchors.centerIn: parent; width: 140; height: 8; radius: 4; color: Theme.ink }
            }
        }

        Item { objectName: "trans_games"; x: -30; y: -64; width: 540; height: 960 }
    }
}
