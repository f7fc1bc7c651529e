import QtQuick
import Kit

// One theme of the book, named in a rounded tag.
View {
    component: "SubThemeSingleView"
    width: label.implicitWidth + 16
    height: 32

    Box { anchors.fill: parent; radius: 16; color: Theme.highlight; outline: 2 }
    Label { id: label; objectName: "subThemeNameTxt"; anchors.centerIn: parent; size: 18 }
}
