#include "career/rankings/BookRank.h"

REGISTER_COMPONENT(BookRank);

void BookRank::Awake() {
    S = this;
}

void BookRank::Creat() {
    engine::NotBuilt();
}

void BookRank::Close() {
    engine::NotBuilt();
}
