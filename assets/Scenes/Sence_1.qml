import QtQuick
import Kit
import "../Comments"
import "../House"
import "../Main"
import "../Notices"

// The game scene: its scripts in the order they wake, then its layers from back to front.
Item {
    anchors.fill: parent

    // A script without a look, and a layer that covers the screen.
    component Script: Item { property string component }
    component Layer: Item { property string component; anchors.fill: parent }

    Script {
        objectName: "Root"
        component: "VersionManage"

        Script { objectName: "Main"; component: "Main" }
        Script { objectName: "Role"; component: "Role" }
        Script { objectName: "Rank"; component: "Rank" }
        Script { objectName: "RoleMessage"; component: "RoleMessage" }

        Script { objectName: "StartNew"; component: "StartNew" }
        Script { objectName: "ArchiveMgr"; component: "ArchiveMgr" }

        Script { objectName: "HouseManage"; component: "HouseManage" }
        Script { objectName: "LevelUp"; component: "LevelUp" }
        Script { objectName: "BuyWinOpen"; component: "BuyWinOpen" }

        Script { objectName: "LightandStudy"; component: "LightandStudy" }

        Script { objectName: "TheUpdatingBook"; component: "TheUpdatingBook" }
        Script { objectName: "CreatBook"; component: "CreatBook" }
        Script { objectName: "Setting"; component: "Setting" }

        Script { objectName: "Bookmanerge"; component: "Bookmanerge" }
        Script { objectName: "BookNet"; component: "BookNet" }
        Script { objectName: "LightSlider"; component: "LightSlider" }

        Script { objectName: "ShouruList"; component: "ShouruList" }

        Script { objectName: "BookRank"; component: "BookRank" }

        Script { objectName: "FinshBook"; component: "FinshBook" }

        Script { objectName: "LetterManerge"; component: "LetterManerge" }
        Script { objectName: "Hetong"; component: "Hetong" }

        Script { objectName: "NetMessage"; component: "NetMessage" }

        Script { objectName: "ADController"; component: "ADController" }
    }
    Layer {
        objectName: "Canvas"
        component: "UIHider"

        Scenery { objectName: "Scenery"; property string component: "Scenery" }

        Layer { objectName: "WriteEff"; component: "WriteEff" }

        MainScreen {}

        Layer {
            objectName: "UI2"

            Layer { objectName: "TheCreating"; component: "TheCreating" }

            Layer {
                objectName: "UploadingPosition"

                Layer {
                    objectName: "UploadingShow"
                    component: "UploadingShow"

                    SerialCard {}
                    // Opens the chapter being written, of a draft or a serial.
                    IconButton { objectName: "btn_showThemeNovelContent"; x: 308; y: 596; width: 46; source: "ICON/ui/eye"; visible: false }
                }
            }

            CommentStrip {}

            Thoughts {}
            Ticker {}
        }

        // Pointing tips name things on the main screen, so any window opened over them hides them.
        Layer { objectName: "Tips" }

        Layer { objectName: "Menumanerge"; component: "Menumanerge" }

        // Game time stands still while "Event2" shows a second child, or "Events", "Tongzhis" or "EventManerge" any.
        Layer {
            objectName: "Event2"

            Item { objectName: "Permanent" }
        }
        EventStage { objectName: "EventandTongzhi" }
        Layer { objectName: "Tongzhis" }
        Layer { objectName: "EventManerge"; component: "Event" }

        TitleMenu {}

        Layer { objectName: "Panel" }
        NpcDialog {}
    }
    Layer {
        objectName: "TopCanvas"

        Layer { objectName: "TopPanel" }
        Layer { objectName: "GMPanel" }
    }
}
