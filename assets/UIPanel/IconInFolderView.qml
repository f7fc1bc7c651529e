import QtQuick
import Kit

// A site's small icon inside a folder on the phone.
View {
    component: "IconInFolderView"
    width: 26
    height: 26

    Sprite { objectName: "img_icon"; anchors.fill: parent }
}
