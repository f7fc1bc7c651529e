import QtQuick
import Kit

// One row of the director choice, up to four seats.
View {
    component: "DirectorGroupSingleView"
    width: 432; height: 136

    Row { objectName: "trans_seats"; x: 1; y: 4; spacing: 5 }
}
