import QtQuick
import Kit

// Five years of writing in one sheet: the title, the books and the film, the home, and the stars they come to.
Panel {
    component: "GameSummaryPanel"
    isRepeatable: false

    // One part of the verdict: a heading, its lines and its stars.
    component Part: Well {
        id: part

        default property alias lines: body.data
        property alias caption: heading.text
        property alias starsName: stars.objectName

        width: 432; radius: 16

        Title { id: heading; x: 16; y: 10; width: 200; height: 30; size: 22; color: Theme.brown }
        Row { id: stars; x: 150; y: 14; height: 22; spacing: 2 }
        Item { id: body; x: 16; y: 46; width: part.width - 32; height: part.height - 56 }
    }

    Overlay {}
    Dialog {
        title: "五年总结"
        width: 500; height: 900
        closable: false
        padding: 22

        Scroll {
            width: 456; height: 560

            Column {
                spacing: 12
                width: 432; x: 12

                Part {
                    caption: "作家头衔"; starsName: "trans_grid_starOfRoleTitle"; height: 170

                    Sprite { objectName: "img_headIcon"; x: 6; y: 6; width: 92; height: 92 }
                    Sprite { objectName: "img_roleTitleFrame"; x: 0; y: 0; width: 104; height: 104 }
                    Label { objectName: "txt_roleName"; x: 116; y: 0; width: 284; height: 30; size: 22; bold: true; color: Theme.ink }
                    Label { objectName: "txt_roleTitleName"; x: 116; y: 32; width: 284; height: 48; size: 18; color: Theme.brown; wrap: true }
                    Label { objectName: "txt_roleFansNum"; x: 116; y: 82; width: 284; height: 26; size: 18; color: Theme.teal }
                }
                Part {
                    caption: "作品与电影"; starsName: "trans_grid_starOfBookBestFirstPrizeNet"
                    height: 378 + books.height

                    Column {
                        width: 400; spacing: 6
                        Label { objectName: "txt_totalUploadBookNum"; width: 400; height: 28; size: 19; color: Theme.ink }
                        Label { objectName: "txt_bestFufeiBookNetName"; width: 400; height: 52; size: 18; color: Theme.brown; wrap: true }
                        Item { id: books; objectName: "trans_bestBookSingle"; width: 400; height: childrenRect.height }
                        Box {
                            width: 400; height: 224; radius: 14; color: Theme.paper; outline: 2

                            Sprite { source: "ICON/ui/film"; x: 12; y: 12; width: 28; height: 28 }
                            Label { objectName: "txt_bestMovieDirectorName"; x: 46; y: 10; width: 344; height: 32; size: 18; color: Theme.muted }
                            Box {
                                x: 12; y: 50; width: 88; height: 88; radius: 44; color: Theme.cream; outline: 2
                                Sprite { objectName: "img_directorIcon"; anchors { fill: parent; margins: 4 } }
                            }
                            Label { objectName: "txt_bestMovieName"; x: 112; y: 54; width: 276; height: 34; size: 22; bold: true; color: Theme.ink }
                            Label { objectName: "txt_bestMovieHighestPiaof"; x: 112; y: 94; width: 276; height: 30; size: 19; color: Theme.red }
                            Label { objectName: "txt_directorFeedBack"; x: 14; y: 146; width: 372; height: 70; size: 17; color: Theme.brown; wrap: true; fit: true }
                        }
                    }
                }
                Part {
                    caption: "安家置业"; starsName: "trans_grid_starOfHouseHoldSituation"; height: 176

                    Sprite { objectName: "img_house"; x: 0; y: 4; width: 104; height: 104 }
                    Label { objectName: "txt_totalEarnMoney"; x: 116; y: 0; width: 284; height: 52; size: 18; color: Theme.ink; wrap: true }
                    Label { objectName: "txt_curHouse"; x: 116; y: 54; width: 284; height: 26; size: 18; color: Theme.brown }
                    Label { objectName: "txt_holdHouseNum"; x: 116; y: 82; width: 284; height: 48; size: 17; color: Theme.muted; wrap: true }
                }
            }
        }

        Box {
            y: 576; width: 456; height: 160; radius: 16; color: Theme.highlight; outline: 2

            Title { x: 16; y: 12; width: 120; height: 32; size: 24; color: Theme.brown; text: "总评" }
            Row { objectName: "trans_grid_starOfTotal"; x: 120; y: 16; height: 26; spacing: 3; scale: 1.2; transformOrigin: Item.Left }
            Title { objectName: "txt_starCount"; x: 16; y: 56; width: 240; height: 34; size: 22; color: Theme.ink }
            Badge { objectName: "obj_succeedToUnlockedDff2"; x: 16; y: 98; tone: "green"; size: 18; text: "新难度已开放" }
            Badge { objectName: "obj_failedToUnlockDff2"; x: 16; y: 98; tone: "grey"; size: 18; text: "再接再厉" }
            ItemCell { x: 300; y: 52; width: 84; source: "ICON/item/coupon_lottery" }
            Title { objectName: "txt_rewardNum"; x: 388; y: 72; width: 60; height: 40; size: 26; color: Theme.red }
        }
        Button { objectName: "btn_confirmAndClose"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 240; tone: "gold"; text: "收下，继续生活" }
    }
}
