import "../../../../Rigs"

SeatedWriter { gender: 1 }
