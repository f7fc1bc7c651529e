import "../../../../Rigs"

MovingIn {
    who: "boy"
}
