import QtQuick
import Kit

Item {
    width: 400; height: 300

    Sprite { source: "House/furniture/desk_4"; x: 56.7; y: -8.5 }
    Item { objectName: "trans_beforeTable"; x: 126.7; y: -56.5; width: 260; height: 260 }
}
