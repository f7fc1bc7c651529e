import QtQuick
import Kit

// Two houses side by side.
View {
    component: "SingleBuyHouseView"
    width: 360; height: 196

    Row { objectName: "trans_grid"; spacing: 8 }
}
