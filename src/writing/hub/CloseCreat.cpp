#include "writing/hub/CloseCreat.h"

void CloseCreat::Close(std::string_view name) {
    if (const Node window = Scene::Find(name)) window.Destroy();
}

void CloseCreat::Creat() {
    engine::NotBuilt();
}

void CloseCreat::CreatConfirm() {
    engine::NotBuilt();
}

void CloseCreat::ChangeBookType() {
    engine::NotBuilt();
}

void CloseCreat::CloseCreatBook() {
    engine::NotBuilt();
}

void CloseCreat::Creatinfo() {
    engine::NotBuilt();
}

void CloseCreat::Drafting() {
    engine::NotBuilt();
}

void CloseCreat::NextBookNet() {
    engine::NotBuilt();
}

void CloseCreat::LastBookNet() {
    engine::NotBuilt();
}

void CloseCreat::CloseNet() {
    engine::NotBuilt();
}

void CloseCreat::updateclick() {
    engine::NotBuilt();
}

void CloseCreat::UpdateNew() {
    engine::NotBuilt();
}

void CloseCreat::Light_Cancel() {
    engine::NotBuilt();
}

void CloseCreat::CloseCelue() {
    engine::NotBuilt();
}

void CloseCreat::Comment() {
    engine::NotBuilt();
}

void CloseCreat::CloseCom() {
    engine::NotBuilt();
}

void CloseCreat::CloseShouru() {
    engine::NotBuilt();
}

void CloseCreat::FinshUpdating() {
    engine::NotBuilt();
}

void CloseCreat::OpenLetterList(Node) {
    engine::NotBuilt();
}

void CloseCreat::Sign() {
    engine::NotBuilt();
}

void CloseCreat::CloseHetong() {
    engine::NotBuilt();
}

void CloseCreat::ColseEmail() {
    engine::NotBuilt();
}

void CloseCreat::CloseEmailPanel() {
    engine::NotBuilt();
}

void CloseCreat::CreatFinshedBook() {
    engine::NotBuilt();
}

void CloseCreat::CloseFinshedBook() {
    engine::NotBuilt();
}

void CloseCreat::NextShow() {
    engine::NotBuilt();
}

void CloseCreat::LastShow() {
    engine::NotBuilt();
}

void CloseCreat::CloseScoer() {
    engine::NotBuilt();
}

void CloseCreat::CreatBookrank() {
    engine::NotBuilt();
}

void CloseCreat::CloseBookrank() {
    engine::NotBuilt();
}

void CloseCreat::CreatNetList() {
    engine::NotBuilt();
}

void CloseCreat::CloseNetList() {
    engine::NotBuilt();
}

void CloseCreat::Next() {
    engine::NotBuilt();
}

void CloseCreat::Last() {
    engine::NotBuilt();
}

void CloseCreat::HouseLevelUP() {
    engine::NotBuilt();
}

void CloseCreat::Jiasu() {
    engine::NotBuilt();
}

void CloseCreat::CreatBuyWin() {
    engine::NotBuilt();
}

void CloseCreat::CloseBuyWin() {
    engine::NotBuilt();
}

void CloseCreat::BuyHouse() {
    engine::NotBuilt();
}

void CloseCreat::CreatJAS() {
    engine::NotBuilt();
}

void CloseCreat::CreatWorking() {
    engine::NotBuilt();
}

void CloseCreat::ADFinsh() {
    engine::NotBuilt();
}

void CloseCreat::UpdateAfterActivityOrStudy() {
    engine::NotBuilt();
}

void CloseCreat::UpdateAfterPlayGame() {
    engine::NotBuilt();
}

void CloseCreat::Creatmo() {
    engine::NotBuilt();
}

void CloseCreat::CloseMo() {
    engine::NotBuilt();
}

void CloseCreat::CloseRole() {
    engine::NotBuilt();
}

void CloseCreat::CloseXingxi() {
    engine::NotBuilt();
}

void CloseCreat::CloseAsk() {
    engine::NotBuilt();
}

void CloseCreat::SettingOpen() {
    engine::NotBuilt();
}

void CloseCreat::CloseSetting(Node) {
    engine::NotBuilt();
}

void CloseCreat::ShowThanksPanel() {
    engine::NotBuilt();
}

void CloseCreat::Change(Node) {
    engine::NotBuilt();
}

void CloseCreat::CreatNewRole() {
    engine::NotBuilt();
}

void CloseCreat::RandomName() {
    engine::NotBuilt();
}

void CloseCreat::RoleCreat() {
    engine::NotBuilt();
}

void CloseCreat::Continue() {
    engine::NotBuilt();
}

void CloseCreat::Back() {
    engine::NotBuilt();
}

void CloseCreat::CloseGame() {
    engine::NotBuilt();
}
