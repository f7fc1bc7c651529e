import QtQuick
import Kit

Item {
    width: 400; height: 300

    Sprite { source: "House/furniture/desk_3"; x: 81.5; y: 10 }
    Item { objectName: "trans_beforeTable"; x: 151.5; y: -38; width: 260; height: 260 }
}
