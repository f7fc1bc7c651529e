#pragma once

#include <optional>
#include <string>

// Asks for packaged assets that may be missing. One that is sure to be there goes straight to its user by path:
// Image::SetSprite, Figure::Load, Node::Instantiate.
namespace ResourceManager {

// The path itself when that picture is packaged, else the empty path, which shows nothing.
std::string GetSpriteWithRes(const std::string& path);

// A packaged text file, such as "Letter.json".
std::optional<std::string> GetText(const std::string& path);

}  // namespace ResourceManager
