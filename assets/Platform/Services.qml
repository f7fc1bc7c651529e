import QtQuick
import Kit

// The game scene's scripts for the outside world: the online configuration and the rewarded videos.
View {
    objectName: "Platform"
    component: "VersionManage ADController"
}
