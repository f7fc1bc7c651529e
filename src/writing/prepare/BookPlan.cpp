/*
 * Holds the rules for planning a new book: whether its name and site are acceptable, what a sequel
 * is called, and which outline goes into the plan. The refusals return a message for the player,
 * or nothing when the choice is allowed.
 */
#include "writing/prepare/BookPlan.h"

#include <fmt/format.h>

#include "config/DataTable.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/characters/NovelCast.h"

namespace BookPlan {

bool HasRoomForName(std::string_view name, char32_t character) {
    return NovelCast::HasRoomFor(name, character, kMostNameBytes);
}

std::optional<std::string> NameRefusal(const std::string& name) {
    // Only the first reason found is reported, sensitive words before illegal characters.
    if (DataTable::IsScreening(name)) return "小说名字包含敏感字\n请重新输入";
    if (CommonUtil::WithIllegalChars(name)) return "小说名字包含非法字符\n请重新输入";
    return std::nullopt;
}

std::optional<std::string> SiteRefusal(int shownLevel, int highestLevel) {
    if (shownLevel <= highestLevel) return std::nullopt;
    const auto sites = DataTable::FindNetListByLevel(shownLevel);
    if (sites.empty()) return "需要更高的称号";
    const auto& titles = DataTable::RoleTitleDic();
    // The first site of the level speaks for all of them; if its title is unknown, the general
    // message is used.
    const auto title = titles.find(CommonUtil::ToInt32(sites.front()->requiredRoleTitleId));
    if (title == titles.end()) return "需要更高的称号";
    return fmt::format("需要称号达到{}：粉丝数超过{}", title->second->title, title->second->fans);
}

std::string SequelName(const RoleData::FinishBookData& earlier) {
    // The original counts as the first book, so its first sequel ends in 2 and the next in 3.
    return earlier.bookname() + std::to_string(earlier.xuzuobook_size() + 2);
}

std::string Outline(bool editorOpen, const std::string& typed, bool selfMode, const std::string& readyMade) {
    // Typed text counts only while the editor is open; otherwise the mode decides.
    if (editorOpen && !typed.empty()) return typed;
    return selfMode ? kLazyOutline : readyMade;
}

RoleData::GouSiData MakePlan(const std::string& name, int xuZuoIndex, const std::string& outline) {
    RoleData::GouSiData plan;
    // A blank name gets a stock title, so the plan is not left nameless.
    plan.set_bookname(Utf8::IsBlank(name) ? "第1本小说" : name);
    plan.set_xuzuoindex(xuZuoIndex);
    plan.set_bookdes(outline);
    return plan;
}

}  // namespace BookPlan
