import QtQuick
import Kit

// Two pieces side by side, under the name of their kind.
View {
    component: "SingleBuyFurnitureView"
    width: 360; height: 276

    Heading { objectName: "txt_name" }
    Row { objectName: "trans_grid"; y: 36; spacing: 8 }
}
