import "../../../../Rigs"

MovingIn {
    who: "girl"
}
