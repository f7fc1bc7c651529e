import QtQuick

// The root of a list item, or any other piece of a screen that has a component.
Item {
    property string component
}
