/*
 * Builds each folder path from the role's gender at the moment of the call, so a stored path does
 * not follow a later change; gender 0 and "NPC" give "Gender/0/NPC/".
 */
#include "shell/helpers/GenderedPaths.h"

#include "records/RoleDataModel.h"

namespace {

std::string GenderedFolder(const std::string& kind) {
    return "Gender/" + std::to_string(RoleDataModel::Instance().GetGenderType()) + "/" + kind + "/";
}

}  // namespace

namespace PathConstant {

std::string GetGenderedNPCFolderPath() {
    return GenderedFolder("NPC");
}

std::string GetGenderedRoleFolderPath() {
    return GenderedFolder("Role");
}

std::string GetGenderedHouseFolderPath() {
    return GenderedFolder("House");
}

std::string GetGenderedSpineFolderPath() {
    return GenderedFolder("Spine");
}

}  // namespace PathConstant
