import QtQuick
import Kit

// The premiere: first the red carpet outside the cinema, then the full hall, while the screen counts the opening
// day's takings.
Paper {
    property string component: "E_Movie"

    color: Theme.ink

    Item {
        objectName: "obj_start"
        anchors.fill: parent

        Figure { source: "Stages/CinemaFacade"; width: 540; height: 960 }
        Label { objectName: "txt_startBookName"; x: 100; y: 190; width: 340; height: 46; size: 34; color: Theme.red; centred: true }
        Label { x: 100; y: 232; width: 340; height: 24; size: 16; color: Theme.muted; centred: true; text: "首映之夜 · 红毯入场" }
        Sprite { objectName: "img_startCover"; source: "Stages/parts/screen_curtain"; stretch: true; x: 192; y: 312; width: 156; height: 214 }
    }
    Item {
        objectName: "obj_present"
        anchors.fill: parent
        visible: false

        Figure { source: "Stages/CinemaHall"; width: 540; height: 960 }
        Label { objectName: "txt_presentBookName"; x: 70; y: 128; width: 400; height: 48; size: 34; color: Theme.white; centred: true }
        Sprite { objectName: "img_presentCover"; source: "Stages/parts/screen_curtain"; stretch: true; x: 50; y: 108; width: 440; height: 282 }
        Item {
            objectName: "obj_takings"
            x: 108; y: 438; width: 324; height: 64

            Label { objectName: "txt_piaof"; anchors.fill: parent; size: 30; color: Theme.gold; centred: true }
        }
    }
    Label { objectName: "txt_piaofHidden"; x: 108; y: 438; width: 324; height: 64; size: 30; centred: true; visible: false }

    Onlookers { y: 676 }
    Box {
        x: 36; y: 818; width: 468; height: 62
        radius: 16; color: Theme.paper; outline: Theme.outline

        Sprite { source: "ICON/ui/film"; x: 12; y: 13; width: 36; height: 36 }
        Label { objectName: "txt_author"; x: 56; y: 4; width: 400; height: 28; size: 18; color: Theme.brown }
        Label { x: 56; y: 32; width: 50; height: 26; size: 16; color: Theme.muted; text: "导演：" }
        Label { objectName: "txt_director"; x: 104; y: 32; width: 352; height: 26; size: 16; color: Theme.muted }
    }
    Confetti { x: 270; y: 470 }
    Button { objectName: "btn_close"; x: 170; y: 892; width: 200; tone: "gold"; icon: "ICON/ui/ticket"; text: "散场" }
}
