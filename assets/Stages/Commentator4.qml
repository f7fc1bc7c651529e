import QtQuick

Commentator { who: "commentator_4" }
