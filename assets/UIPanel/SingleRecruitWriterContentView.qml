import QtQuick
import Kit

// One entry of a recruitment section: an icon, a small title and its text.
View {
    component: "SingleRecruitWriterContentView"
    property real offsetY: 5
    property real textTop: 34
    width: 408
    height: 80

    Sprite { objectName: "img_icon"; x: 0; y: 4; width: 52; height: 52 }
    Title { objectName: "txt_smallTitle"; x: 64; y: 2; width: 344; height: 30; size: 20 }
    Label { objectName: "txt_content"; x: 64; y: 34; width: 344; size: 17; color: Theme.muted; wrap: true; fit: false; verticalAlignment: Text.AlignTop }
}
