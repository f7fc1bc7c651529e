import "../../../../Rigs"

Landlord {
    who: "uncle"
}
