import QtQuick

// A tile with a small caption over a number.
Well {
    id: stat

    property alias caption: captionLabel.text
    property alias text: value.text
    property alias textColor: value.color
    property alias rich: value.rich

    width: 112
    height: 56
    radius: 12

    Label { id: captionLabel; x: 4; y: 4; width: stat.width - 8; height: 20; size: 15; color: Theme.muted; centred: true }
    Title { id: value; x: 4; y: 22; width: stat.width - 8; height: stat.height - 24; centred: true }
}
