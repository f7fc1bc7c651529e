#include "flow/clock/Main.h"

#include <algorithm>

REGISTER_COMPONENT(Main);

void Main::SetTime(int hour) {
    time = hour;
    engine::NotBuilt();
}

void Main::UpdateDay() {
    engine::NotBuilt();
}

void Main::ChangeTimeFlowStatus(GameTimeFlow flow) {
    curTimeFlow = flow;
    TimeFlow = flow != GameTimeFlow::Stop;
}

void Main::ChangeTimeFlow(float) {
    engine::NotBuilt();
}

std::string Main::ChangeTimeSpeedToTimeSpeedShow(float) {
    engine::NotBuilt();
    return {};
}

void Main::SetWorkType(WorkType) {
    engine::NotBuilt();
}

bool Main::IsDayTime(float) const {
    engine::NotBuilt();
    return false;
}

RoleMod Main::Getmod(RoleType type) const {
    engine::NotBuilt();
    return {.type = type};
}

void Main::SetMoney(std::int64_t value) {
    money = std::max<std::int64_t>(value, 0);
    engine::NotBuilt();
}

void Main::AddMoney(std::int64_t added) {
    SetMoney(money + added);
    engine::NotBuilt();
}

void Main::SubMoney(std::int64_t subbed) {
    SetMoney(money - subbed);
}

double Main::GetRentPayNum(RentPayType) {
    engine::NotBuilt();
    return 0;
}

void Main::RentPay() {
    engine::NotBuilt();
}

void Main::Init() {
    engine::NotBuilt();
}

void Main::TimeTick(float) {
    engine::NotBuilt();
}

void Main::DayPlaus() {
    engine::NotBuilt();
}

void Main::OnNewDayStart() {
    engine::NotBuilt();
}

void Main::InitTimeEffect(int, int) {
    engine::NotBuilt();
}

void Main::ADBlockVolume() {
    engine::NotBuilt();
}

void Main::ADOpenVolume() {
    engine::NotBuilt();
}

void Main::Awake() {
    S = this;
}
