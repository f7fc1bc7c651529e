import "../../Rigs"

Candidate {
    who: "girl"
}
