import QtQuick
import Kit

// A row of the month-ticket ranking.
RankRow {
    component: "WriterRangeMoonCardSingleView"

    Sprite { objectName: "moonCardTittle"; source: "ICON/ui/crown"; x: 0; y: -1; width: 28; height: 28; rotation: -28 }
    Amount { labelName: "txt_count"; anchors { right: parent.right; rightMargin: 12 } y: 34; size: 19; source: "ICON/ui/ticket"; color: Theme.brown }
}
