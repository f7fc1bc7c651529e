/*
 * Opens the profile window and fills in the writer's description and the wealth ranking. CreatWin
 * builds the list before it fills the window, because Role2 expects the player in the last entry
 * and inserts a copy of it at the player's rank. The list is rebuilt on each opening, so these
 * copies do not pile up.
 */
#include "rules/profile/RoleMessage.h"

#include <algorithm>

#include "career/finished/FinshBook.h"
#include "flow/clock/Main.h"
#include "flow/clock/OldEvent.h"
#include "rules/manager/RoleManager.h"
#include "rules/profile/Rank.h"
#include "rules/role/Role.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(RoleMessage);

namespace {

// A writer this poor is listed with the fortune of their daydreams.
constexpr std::int64_t penniless = 100;
constexpr std::int64_t daydreamFortune = 2'000'000'000;
// A poorer player gets an extra row below the top ten.
constexpr std::int64_t millionaire = 1'000'000;
constexpr int topPlaces = 10;

template <class Value>
std::string Red(const Value& value) {
    return fmt::format("<color=#D22F2F>{}</color>", value);
}

}  // namespace

void RoleMessage::CreatWin() {
    GetStart();
    const Node window = Node::Instantiate(Role_message, Scene::Find("Canvas"));
    window.Stretch();
    PanelMgr::Instance().BlockTimeFlowWhile(window);
    for (const char* name : {"btn_close", "btn_emptyClose"})
        Button(window.Require(name)).OnClick(window, CloseCreat::CloseRole);
    Image(window.Require("img_head")).SetSprite(PathConstant::GetGenderedRoleFolderPath() + "ui_touxiang");
    Role1(window.Require("role1"));
    Role2(window.Require("role2"));
}

void RoleMessage::GetStart() {
    const std::vector<std::string>& presets = Rank::S->rank.RoleRank;
    Rolerank.clear();
    // Names stand at even positions and their wealth right after them. The test on i + 1 drops a
    // last name that has no number.
    for (std::size_t i = 0; i + 1 < presets.size(); i += 2) {
        Rolerank.push_back({presets[i], CommonUtil::ToInt64(presets[i + 1])});
    }
    // The player has to come last, since Role2 takes the row from the back. With 100 or less, the
    // row shows 2,000,000,000 instead of the real sum.
    Rolerank.push_back({Role::Name, Main::Money() <= penniless ? daydreamFortune : Main::Money()});
}

void RoleMessage::Role1(Node profile) {
    RoleManager& rules = RoleManager::Instance();
    // Escaped before the colour tag goes around it; the other way round, the tag itself would be
    // escaped.
    const std::string name = Red(Text::Escape(Role::Name));
    const auto grade = [&rules](int index) { return Red(rules.Pingji(Role::skill[index])); };
    Text(profile.Child(0))
        .Set(fmt::format("   “{}”是一个{}的网络作家。今年{}岁了。环境描写{},角色塑造{},故事讲述{},文笔{},"
                         "是网络上对TA的普遍评价。“{}”在TA的写作生涯中创作了{}本作品，收获了{}个忠实的读者。{}",
                         name, Red(CommonUtil::GetRoleTitleNameByFansNum(Role::Fans)), Red(Role::S->Age), grade(0),
                         grade(1), grade(2), grade(3), name, Red(FinshBook::S->F_books.size()),
                         Red(Old::Event::NumShow(Arithmetic::Truncate64(Role::Fans))), rules.Dai()));
}

void RoleMessage::Role2(Node ranking) {
    // This is a copy because the insertion below may move the rows.
    const RoleRank player = Rolerank.back();
    // The real money decides the place, not the listed fortune. The first poorer row is the right
    // spot only if the presets run from rich to poor. The player's own row is never poorer, so
    // without a poorer rival the player stays last.
    const auto poorer = std::ranges::find_if(Rolerank, [](const RoleRank& row) { return row.Money < Main::Money(); });
    if (poorer != Rolerank.end()) Rolerank.insert(poorer, player);

    // With 500,000 and 15 rows this gives 11, with 2,000,000 it gives 10. The size of the list is
    // the upper limit, so that the loop does not index past its end.
    const int shown =
        std::min(Main::Money() < millionaire ? topPlaces + 1 : topPlaces, static_cast<int>(Rolerank.size()));
    for (int i = 0; i < ranking.ChildCount(); ++i) {
        const Node row = ranking.Child(i);
        row.SetActive(i < shown);
        if (i >= shown) continue;
        row.SetFlag("isPlayer", Rolerank[i].Name == Role::Name);
        Text(row.Require("txt_name")).Set(Rolerank[i].Name);
        Text(row.Require("txt_money")).Set(Old::Event::NumShow(Rolerank[i].Money));
    }
}
