import "../../../../Rigs"

SeatedWriter { gender: 0 }
