import QtQuick
import Kit

// The old end of the five years: the writer's totals unrolled on the award stage, before a full house.
Paper {
    property string component: "E_Tv"

    // One total: its caption and its value.
    component Total: Item {
        property alias caption: caption.text
        property alias icon: picture.source
        property int at

        objectName: "msg" + at
        width: 400; height: 46

        Sprite { id: picture; x: 0; y: 7; width: 32; height: 32 }
        Label { id: caption; x: 42; width: 120; height: 46; size: 19; color: Theme.muted }
        Label { objectName: "txt_value"; x: 160; width: 240; height: 46; size: 21; bold: true; color: Theme.ink }
    }

    Figure { source: "Stages/Award"; width: 540; height: 960 }
    Title { x: 100; y: 44; width: 340; height: 48; size: 30; color: Theme.brown; centred: true; text: "五年成绩单" }

    Frame {
        x: 52; y: 118; width: 436; height: 478; radius: 20

        Column {
            objectName: "msgTrans"
            x: 18; y: 16; spacing: 6

            Total { at: 0; caption: "笔名"; icon: "ICON/ui/pencil" }
            Total { at: 1; caption: "头衔"; icon: "ICON/ui/crown" }
            Total { at: 2; caption: "粉丝"; icon: "ICON/ui/fans" }
            Total { at: 3; caption: "存款"; icon: "ICON/ui/coin" }
            Total { at: 4; caption: "完结作品"; icon: "ICON/ui/books" }
            Total { at: 5; caption: "代表作"; icon: "ICON/ui/bookmark" }
            Total { at: 6; caption: "月度奖"; icon: "ICON/ui/trophy" }
            Total { at: 7; caption: "实体书收入"; icon: "ICON/ui/book" }
            Total { at: 8; caption: "电影票房"; icon: "ICON/ui/film" }
        }
    }
    Confetti { x: 270; y: 250 }
    Button { objectName: "btn_close"; x: 160; y: 884; width: 220; height: 64; tone: "gold"; text: "谢幕" }
}
