#include "writing/serial/Fitness.h"

#include "engine/core/Log.h"

double Fitness::Fit(int typeId, int themeId, int netSettingId, const std::vector<int>& subThemeIdList) {
    return CalcZhanLi(typeId, themeId, netSettingId, subThemeIdList) * 0.5 + 1.5;
}

double Fitness::CalcZhanLi(int, int, int, const std::vector<int>&) {
    engine::NotBuilt();
    return 1;
}

int Fitness::ZhanLiBeforeUpload(int, int) {
    engine::NotBuilt();
    return 1;
}

void Fitness::RefreshSerialFit() {
    engine::NotBuilt();
}
