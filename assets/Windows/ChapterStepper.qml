import QtQuick
import Kit

// Sets for how many chapters a choice holds.
View {
    objectName: "continus"
    component: "ChapterRun"
    width: 320; height: 48

    Well {
        anchors { fill: parent; leftMargin: 56; rightMargin: 56 }

        Sprite { x: 20; y: 7; width: 34; height: 34; source: "alarm_1" }
        Title { objectName: "txt_chapters"; x: 56; width: 136; height: parent.height; centred: true }
    }
    Button { objectName: "btn_previous"; width: 48; height: 48; tone: "cream"; icon: "ICON/ui/arrow_left" }
    Button { objectName: "btn_next"; anchors.right: parent.right; width: 48; height: 48; tone: "cream"; icon: "ICON/ui/arrow_right" }
}
