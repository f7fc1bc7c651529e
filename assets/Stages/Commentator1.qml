import QtQuick

Commentator { who: "commentator_1" }
