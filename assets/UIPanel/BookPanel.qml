import QtQuick
import Kit

// A book's details, honours and text.
Panel {
    component: "BookPanel"
}
