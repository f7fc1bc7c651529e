import QtQuick

Commentator { who: "commentator_3" }
