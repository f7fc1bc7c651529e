import QtQuick
import Kit

// One small button of a developer panel.
Button {
    width: 116
    height: 46
    size: 18
}
