/*
 * Checks that a picture is packaged, and reads text files by their path below the asset directory.
 */
#include "shell/pools/ResourceManager.h"

#include "engine/Engine.h"

std::string ResourceManager::GetSpriteWithRes(const std::string& path) {
    return Image::Exists(path) ? path : "";
}

std::optional<std::string> ResourceManager::GetText(const std::string& path) {
    return Files::Read(Files::AssetDir() + "/" + path);
}
