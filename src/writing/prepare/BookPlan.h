#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/RoleInfo.pb.h"

// The rules of a new book's name, outline and plan, as values.
namespace BookPlan {

// 17 Chinese characters.
inline constexpr size_t kMostNameBytes = 51;
inline constexpr const char* kLazyOutline = "这位作者很懒，什么内容都没有留下。";

bool HasRoomForName(std::string_view name, char32_t character);
// Why the name cannot be used; none when it can. An empty name passes.
std::optional<std::string> NameRefusal(const std::string& name);
// Why the book cannot be planned on the site level the site window shows; none when it can.
std::optional<std::string> SiteRefusal(int shownLevel, int highestLevel);

// A sequel's name: the earlier book's and its number in the series.
std::string SequelName(const RoleData::FinishBookData& earlier);
// The player's outline when the editor is open and has one; else the ready-made one, or nothing for a self-made cast.
std::string Outline(bool editorOpen, const std::string& typed, bool selfMode, const std::string& readyMade);
RoleData::GouSiData MakePlan(const std::string& name, int xuZuoIndex, const std::string& outline);

}  // namespace BookPlan
