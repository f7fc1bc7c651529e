#include "shell/helpers/RuleHelpers.h"

#include "engine/core/Log.h"

namespace CommonUtil {

std::string GetRoleTitleNameByFansNum(double) {
    engine::NotBuilt();
    return {};
}

std::string GetRoleTitleHeadFrameByFansNum(double) {
    engine::NotBuilt();
    return {};
}

int GetZhanLi(int, int, int) {
    engine::NotBuilt();
    return 0;
}

double GetZhanLi(double, int, int) {
    engine::NotBuilt();
    return 0;
}

std::string GetCharacterFullNameByNovelCharacterData(const RoleData::NovelCharacterData&) {
    engine::NotBuilt();
    return {};
}

float GetCharacterBelikedModsByIndex(int) {
    engine::NotBuilt();
    return 0;
}

void SetThemeNovelCharacterStageLines(RoleData::ThemeNovelData&) {
    engine::NotBuilt();
}

}  // namespace CommonUtil
