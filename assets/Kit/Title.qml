import QtQuick

// Text in the display face: titles, numbers and captions.
Label {
    size: Theme.heading
    bold: false
    font.family: Theme.titleFont
}
