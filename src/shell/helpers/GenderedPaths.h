#pragma once

#include <string>

// The resource folders that depend on the writer's gender, such as "Gender/1/NPC/". Without a role they are the male
// ones.
namespace PathConstant {

std::string GetGenderedNPCFolderPath();
std::string GetGenderedRoleFolderPath();
std::string GetGenderedHouseFolderPath();
std::string GetGenderedSpineFolderPath();

}  // namespace PathConstant
