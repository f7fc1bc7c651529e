import QtQuick
import Kit

Item {
    width: 400; height: 300

    Sprite { source: "House/furniture/desk_1"; x: 70; y: -0.5 }
    Item { objectName: "trans_beforeTable"; x: 140; y: -48.5; width: 260; height: 260 }
}
