#include "career/letters/LetterManerge.h"

REGISTER_COMPONENT(LetterManerge);

void LetterManerge::Awake() {
    S = this;
}

void LetterManerge::LetterNew(int, const std::string&, int) {
    engine::NotBuilt();
}

void LetterManerge::OpenLetterList(Node) {
    engine::NotBuilt();
}

void LetterManerge::UpdateLetter() {
    engine::NotBuilt();
}
