import QtQuick
import Kit

// One section of a site's recruitment page: a title over its entries.
View {
    component: "SingleRecruitView"
    property real offsetY: 56
    width: 432
    height: 200

    Row {
        x: 4; y: 6; spacing: 8
        Box { y: 6; width: 8; height: 26; radius: 4; color: Theme.red }
        Title { objectName: "txt_title"; height: 38; size: 24; color: Theme.brown }
    }
    Well {
        objectName: "img_contentBg"
        y: 50; width: 432; height: 144

        Column { objectName: "trans_entries"; x: 12; y: 6; width: 408; spacing: 5 }
    }
}
