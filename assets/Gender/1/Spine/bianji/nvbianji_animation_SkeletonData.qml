import "../../../../Rigs"

Editor {
    who: "xiaoyu"
}
