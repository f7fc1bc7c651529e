import "../../../../Rigs"

Signing {
    who: "girl"
}
