import QtQuick

Commentator { who: "commentator_2" }
