#include "writing/card/UploadingShow.h"

REGISTER_COMPONENT(UploadingShow);

void UploadingShow::Awake() {
    S = this;
}

void UploadingShow::Init() {
    engine::NotBuilt();
}

void UploadingShow::CreatUpload(const TheUpdateingBookItem*) {
    engine::NotBuilt();
}

void UploadingShow::HideUpload() {
    engine::NotBuilt();
}

void UploadingShow::InitCelveShow() {
    engine::NotBuilt();
}

void UploadingShow::RefreshCelveShow() {
    engine::NotBuilt();
}

void UploadingShow::RefreshPay() {
    engine::NotBuilt();
}

void UploadingShow::RefreshMoonCard() {
    engine::NotBuilt();
}

void UploadingShow::ShowMoonCardRankBtn(bool) {
    engine::NotBuilt();
}

void UploadingShow::InitShouCangShow() {
    engine::NotBuilt();
}

void UploadingShow::ShowThemeNovelContent(bool) {
    engine::NotBuilt();
}

void UploadingShow::CheckConments() {
    engine::NotBuilt();
}
