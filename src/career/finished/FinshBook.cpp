#include "career/finished/FinshBook.h"

REGISTER_COMPONENT(FinshBook);

void FinshBook::Awake() {
    S = this;
}

void FinshBook::SetFinsh(const TheUpdateingBookItem&) {
    engine::NotBuilt();
}

void FinshBook::Creat() {
    engine::NotBuilt();
}

void FinshBook::LastShow() {
    engine::NotBuilt();
}

void FinshBook::NextShow() {
    engine::NotBuilt();
}

void FinshBook::CreatEE() {
    engine::NotBuilt();
}
