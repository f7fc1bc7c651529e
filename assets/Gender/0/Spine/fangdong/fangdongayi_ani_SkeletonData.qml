import "../../../../Rigs"

Landlord {
    who: "auntie"
}
