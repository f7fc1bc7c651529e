import "../../../../Rigs"

Signing {
    who: "boy"
}
