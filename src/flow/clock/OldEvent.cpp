#include "flow/clock/OldEvent.h"

#include "shell/display/UIUtil.h"

namespace Old {

REGISTER_COMPONENT(Event);

void Event::TheCreatingUI(bool) {
    engine::NotBuilt();
}

void Event::FinshBook() {
    engine::NotBuilt();
}

void Event::FinshConfirm() {
    engine::NotBuilt();
}

void Event::AskLose() {
    engine::NotBuilt();
}

void Event::AfterMoneyHelp() {
    engine::NotBuilt();
}

void Event::CloseAsk() {
    engine::NotBuilt();
}

void Event::CloseMenu() {
    engine::NotBuilt();
}

void Event::SetThePostion(Node a, float top, float bottom, float left, float right) {
    UIUtil::SetThePostion(a, top, bottom, left, right);
}

std::string Event::NumShow(std::int64_t) {
    engine::NotBuilt();
    return {};
}

void Event::Awake() {
    S = this;
}

}  // namespace Old
