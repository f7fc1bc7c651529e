import QtQuick

// The root of a dialog or a full screen: it fills its layer and names its component.
Item {
    property string component
    property bool isRepeatable: true

    anchors.fill: parent
}
