import QtQuick
import Inkyears

// A scrolling list with a position mark. Its one child, usually a Column or a Grid, is the content.
ScrollArea {
    id: scroll

    Box {
        readonly property real hidden: scroll.content ? scroll.content.height - scroll.height : 0
        z: 1
        visible: !scroll.horizontal && hidden > 1
        x: scroll.width - 5
        y: scroll.content && hidden > 1 ? -scroll.content.y / hidden * (scroll.height - height) : 0
        width: 5
        height: hidden > 1 ? Math.round(Math.max(32, scroll.height * scroll.height / (scroll.height + hidden))) : 0
        radius: 3
        color: "#586F3A29"
    }
}
