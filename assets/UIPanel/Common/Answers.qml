import QtQuick
import Kit

// The two buttons at the foot of a question.
Row {
    property alias okName: ok.objectName
    property alias cancelName: cancel.objectName

    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
    spacing: 24

    Button { id: cancel; objectName: "btn_cancel"; width: 184; text: "取消" }
    Button { id: ok; objectName: "btn_ok"; width: 184; tone: "gold"; text: "确定" }
}
