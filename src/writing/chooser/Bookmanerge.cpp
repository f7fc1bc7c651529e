#include "writing/chooser/Bookmanerge.h"

#include "rewards/awards/AwardData.h"

REGISTER_COMPONENT(Bookmanerge);

void Bookmanerge::Awake() {
    S = this;
}

void Bookmanerge::MakeList() {
    engine::NotBuilt();
}

void Bookmanerge::ChangeBookType(int) {
    engine::NotBuilt();
}

void Bookmanerge::Clear() {
    engine::NotBuilt();
}

void Bookmanerge::ShowStar(int, int, Node, Text, Text) {
    engine::NotBuilt();
}

void Bookmanerge::SetZhuTiOutFrame(Image, const FitSetting&) {
    engine::NotBuilt();
}

std::vector<AwardData> Bookmanerge::AddTheme() {
    engine::NotBuilt();
    return {};
}

void Bookmanerge::MakePre(int) {
    engine::NotBuilt();
}
