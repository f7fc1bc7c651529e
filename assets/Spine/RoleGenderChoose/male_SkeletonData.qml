import "../../Rigs"

Candidate {
    who: "boy"
}
