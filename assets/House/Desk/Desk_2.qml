import QtQuick
import Kit

Item {
    width: 400; height: 300

    Sprite { source: "House/furniture/desk_2"; x: 78; y: -1.5 }
    Item { objectName: "trans_beforeTable"; x: 148; y: -49.5; width: 260; height: 260 }
}
