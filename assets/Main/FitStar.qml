import QtQuick
import Kit

// One star of a rating.
Sprite { width: 22; height: 22; source: "ICON/ui/star" }
