import QtQuick
import Kit
import "../DevTools"
import "../SmallGame"

// The whack-a-mole prototype.
Bench {
    component: "BiteMouse"
    title: "打地鼠"
    help: "地鼠冒头时点它"

    Title { objectName: "txt_score"; y: 120; width: 540; centred: true; size: 34; text: "计分板：0" }
    Frame { x: 20; y: 200; width: 500; height: 660; color: "#B9DD96"; color2: Theme.green }
    Grid {
        objectName: "holes"
        x: 40; y: 240; columns: 3; columnSpacing: 20; rowSpacing: 44

        Hole { objectName: "hole1" }
        Hole { objectName: "hole2" }
        Hole { objectName: "hole3" }
        Hole { objectName: "hole4" }
        Hole { objectName: "hole5" }
        Hole { objectName: "hole6" }
        Hole { objectName: "hole7" }
        Hole { objectName: "hole8" }
        Hole { objectName: "hole9" }
    }
}
