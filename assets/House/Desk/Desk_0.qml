import QtQuick
import Kit

Item {
    width: 400; height: 300

    Sprite { source: "House/furniture/desk_0"; x: 59; y: 4 }
    Item { objectName: "trans_beforeTable"; x: 129; y: -44; width: 260; height: 260 }
}
