import "../../../../Rigs"

Editor {
    who: "qiqi"
}
