import QtQuick
import Kit

// The choice of a site for a finished draft, one level of sites at a time.
Panel {
    id: window
    property bool locked  // The level shown is above the writer's title.

    Overlay {}
    Dialog {
        objectName: "UploadBack"
        width: 488; height: 764
        title: "选择网站"

        Button { objectName: "LastNet1"; x: 56; width: 56; height: 48; tone: "cream"; icon: "ICON/ui/arrow_left" }
        Title { objectName: "BookNetNameTitle"; x: 120; width: 200; height: 44; size: 28; centred: true }
        Button {
            objectName: "NextNet1"
            x: 328; width: 56; height: 48; tone: "cream"; icon: "ICON/ui/arrow_right"

            RedDot { objectName: "redPoint"; visible: false }
        }
        Row {
            objectName: "btnGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58; spacing: 8

            Tab { objectName: "btn1"; width: 141; height: 44 }
            Tab { objectName: "btn2"; width: 141; height: 44 }
            Tab { objectName: "btn3"; width: 141; height: 44 }
        }

        // The site, as a page in a browser.
        Box {
            y: 112; width: parent.width; height: 268
            radius: 16; outline: Theme.outline; color: Theme.white

            Box {
                width: parent.width; height: 30; radius: 15; outline: Theme.outline
                color: window.locked ? Theme.grey : Theme.teal

                Box { x: 14; y: 9; width: 12; height: 12; radius: 6; outline: 1.5; color: Theme.red }
                Box { x: 32; y: 9; width: 12; height: 12; radius: 6; outline: 1.5; color: Theme.gold }
                Box { x: 50; y: 9; width: 12; height: 12; radius: 6; outline: 1.5; color: Theme.green }
                Box { x: 76; y: 9; width: parent.width - 92; height: 12; radius: 6; color: "#A0FFFFFF" }
            }
            Sprite { objectName: "img_site"; x: 16; y: 42; width: 92; height: 92 }
            Title { objectName: "txt_siteName"; x: 124; y: 44; width: 200; height: 44; size: 34 }
            Stamp { visible: window.locked; x: 336; y: 46; text: "未解锁" }
            Amount { labelName: "Users"; x: 124; y: 96; source: "ICON/ui/fans" }
            Amount { labelName: "wordAndmoney"; x: 264; y: 96; source: "ICON/ui/pencil" }
            Label {
                objectName: "BookNetDes"
                x: 18; y: 138; width: parent.width - 36; height: 76
                size: 18; wrap: true; fit: true; color: Theme.brown
            }
            Well {
                objectName: "obj_reward"
                x: 12; y: 218; width: parent.width - 24; height: 38; color: Theme.highlight

                IconLine { labelName: "txt_reward"; x: 10; y: 3; width: parent.width - 20; source: "ICON/ui/gift" }
            }
        }
        Well {
            y: 390; width: parent.width; height: 160

            Column {
                x: 14; y: 10; width: parent.width - 28; spacing: 4

                IconLine {
                    labelName: "txt_admission"
                    source: window.locked ? "ICON/ui/lock" : "ICON/ui/crown"
                    color: window.locked ? Theme.red : Theme.ink
                }
                IconLine { labelName: "txt_recommendType"; source: "ICON/ui/books"; rich: true }
                IconLine { labelName: "jianyi"; source: "ICON/ui/chart" }
                Item {
                    width: parent.width; height: 32

                    Sprite { y: 2; width: 28; height: 28; source: "ICON/ui/medal" }
                    Label { x: 36; height: 32; size: 18; text: "能力星级" }
                    Row { objectName: "grid_star"; x: 120; y: 5; spacing: 2 }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 564; spacing: 8

            ItemCell { iconName: "img_bookType"; width: 52 }
            ItemCell { iconName: "img_bookTheme"; width: 52 }
            Label { objectName: "txt_bookTypeAndFit"; leftPadding: 4; height: 52; size: 18; color: Theme.brown }
        }
        Button {
            objectName: "HomePageBtn"
            anchors.bottom: parent.bottom
            width: 184; height: 60; icon: "ICON/ui/phone"; text: "网站首页"
        }
        Button {
            objectName: "UploadTo"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 244; height: 60; tone: "gold"; grey: window.locked; icon: "ICON/ui/arrow_up"; text: "上传连载"
        }
    }
}
