#include "writing/serial/TheUpdatingBook.h"

#include <algorithm>

REGISTER_COMPONENT(TheUpdatingBook);

void TheUpdatingBook::Awake() {
    S = this;
    Uploading = false;
    UpWriting = false;
}

TheUpdateingBookItem* TheUpdatingBook::Running() {
    return Uploading && S && S->UpdatingBook ? &*S->UpdatingBook : nullptr;
}

bool TheUpdatingBook::HasStrategy(StrategyFunctionType function) const {
    return std::ranges::find(TypeList, function) != TypeList.end();
}

void TheUpdatingBook::CreatNewBook(const std::string&, TheUpdateingBookItem&) {
    engine::NotBuilt();
}

void TheUpdatingBook::Updating(int, int) {
    engine::NotBuilt();
}

void TheUpdatingBook::DayPlus() {
    engine::NotBuilt();
}

void TheUpdatingBook::Button_UpDate() {
    engine::NotBuilt();
}

void TheUpdatingBook::Celue() {
    engine::NotBuilt();
}

void TheUpdatingBook::CreatConfirm() {
    engine::NotBuilt();
}

void TheUpdatingBook::TakeARest() {
    engine::NotBuilt();
}

void TheUpdatingBook::ChnageLight(int) {
    engine::NotBuilt();
}

void TheUpdatingBook::SetGousiState(bool) {
    engine::NotBuilt();
}
