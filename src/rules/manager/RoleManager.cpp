/*
 * Reads and changes the role's skills, fans and other properties, and sums up its items and books.
 * A skill has a real value in Role::skill and a stored target in the role's record, to which
 * treasure effects are added on reading. Gains go either to the real value or to the target, and
 * LerpSkillToFakeSkill then moves the real value towards the target step by step. Changes in
 * skills and fans are reported to AchievementManager.
 */
#include "rules/manager/RoleManager.h"
#include <numeric>
#include "career/finished/FinshBook.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RuleContext.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/SettingIdConstant.h"
#include "writing/card/UploadingShow.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace RuleContext;

namespace {

// Position matters: entry i is the treasure effect that raises skill i.
constexpr std::array<GoldFingerEffectType, Role::skillCount> skillEffects{
    GoldFingerEffectType::Role, GoldFingerEffectType::Trick, GoldFingerEffectType::Rhythm,
    GoldFingerEffectType::Outline};

bool IsSkill(int index) {
    return index >= 0 && index < Role::skillCount;
}

// Rounds up, so a sum of 1 to 100 gives one star and 101 gives two.
int StarsOf(int skillSum) {
    return Arithmetic::Ceil(static_cast<float>(skillSum) / 100);
}

// How far a skill moves in one step when it is `gap` away from its target.
int DriftStep(int gap) {
    const int step = gap <= 10 ? 1 : gap <= 30 ? 2 : 3;
    const bool persevering = TheUpdatingBook::S && TheUpdatingBook::S->HasStrategy(StrategyFunctionType::ChiZhiYiHeng);
    // The strategy doubles the step except at a gap of 1, where 2 would overshoot. A gap of 2 then
    // closes at once, 11 moves by 4 and 31 by 6.
    return persevering && gap > 1 ? step * 2 : step;
}

void ReportSkills() {
    AchievementManager::Instance().ChangeProcess(TaskType::fourDNum, Role::skill);
}

void ChangeFans(double change) {
    // Fans stop at 0: losing 80 out of 50 leaves none.
    Role::Fans = std::max(Role::Fans + change, 0.0);
    AchievementManager::Instance().ChangeProcess(TaskType::FansNum, Role::Fans);
}

}  // namespace

RoleManager& RoleManager::Instance() {
    static RoleManager instance;
    return instance;
}

// The target as the rest of the game sees it, stored value plus treasure bonus. An index outside
// the four skills is logged and gives 0.
int RoleManager::GetFakeSkillVal(int skillIndex) {
    if (!IsSkill(skillIndex)) {
        Log::Error("四维啊四维，index值为0-3！");
        return 0;
    }
    return Arithmetic::Add(EntryAt(RoleRecord().propertydata().fakeskill(), skillIndex), GetSkillEffectVal(skillIndex));
}

int RoleManager::GetSkillEffectVal(int skillIndex) {
    return IsSkill(skillIndex) ? GetGoldFingerEffectVal(skillEffects[skillIndex]) : 0;
}

// Gives 0 while no role is loaded, which makes the target sum and its stars 0 as well.
int RoleManager::GetFakeSkillCount() {
    const auto& role = RoleDataModel::Instance().RoleInfo;
    return role ? role->propertydata().fakeskill_size() : 0;
}

int RoleManager::GetAllFakeSkillPlusNum() {
    int sum = 0;
    for (int i = 0; i < GetFakeSkillCount(); ++i) sum = Arithmetic::Add(sum, GetFakeSkillVal(i));
    return sum;
}

int RoleManager::GetFakeSkillStarCount() {
    return StarsOf(GetAllFakeSkillPlusNum());
}

// The counterpart of GetFakeSkillStarCount for the real values.
int RoleManager::GetSkillStarCount() {
    return StarsOf(std::accumulate(Role::skill.begin(), Role::skill.end(), 0));
}

int RoleManager::FindPropertyIndexById(int propertyId) {
    const int index = propertyId - SettingIdConstant::Property_RoleId;
    // Skill ids follow one another from Property_RoleId, so the difference is the index.
    // GetProperty relies on -1 to recognise the other properties.
    return IsSkill(index) ? index : -1;
}

void RoleManager::AddFakeSkill(int skillIndex, int val, bool add) {
    auto& targets = *RoleRecord().mutable_propertydata()->mutable_fakeskill();
    if (skillIndex < 0 || skillIndex >= targets.size()) return;
    // Lowering a target is not reported to the achievements.
    if (!add) {
        targets[skillIndex] -= val;
        return;
    }
    // The cap holds for the stored target alone; a treasure bonus can still lift the value read
    // above it.
    targets[skillIndex] = std::min(targets[skillIndex] + val, Role::skillCap);
    AchievementManager::Instance().ChangeProcess(TaskType::ClickNextBookNet);
}

std::vector<int> RoleManager::FindDifferentFromFakeToRealSkill() {
    std::vector<int> different;
    for (int i = 0; i < Role::skillCount; ++i) {
        if (Role::skill[i] != GetFakeSkillVal(i)) different.push_back(i);
    }
    return different;
}

// Moves a real skill one step towards its target. At 50 with a target of 85 the gap is 35, so it
// asks for 3; at 56 the gap is 29 and the step falls to 2. The gap is taken once, so only one of
// the two branches can run.
void RoleManager::LerpSkillToFakeSkill(int skillIndex) {
    const int shortfall = GetFakeSkillVal(skillIndex) - Role::skill.at(skillIndex);
    if (shortfall > 0) Role::AddSkill(skillIndex, DriftStep(shortfall));
    if (shortfall < 0) Role::SubSkill(skillIndex, DriftStep(-shortfall));
    ReportSkills();
}

// The bounds are exclusive: 161 gets the best grade and 160 the second.
std::string RoleManager::Pingji(int num) {
    if (num > 160) return "好";
    if (num > 130) return "较好";
    if (num > 100) return "不错";
    if (num > 60) return "一般";
    if (num > 30) return "较差";
    return "差";
}

void RoleManager::GetProperty(int propertyId, float count, bool toTheLimit) {
    using namespace SettingIdConstant;
    // Energy, light, tickets and skills take the whole part only; fans receive the full count with
    // its fraction.
    const int whole = Arithmetic::Truncate(count);
    // Adds in 64 bits and then limits the result, so a large gain cannot overflow an int.
    const auto plusCount = [whole](std::int64_t value) { return Arithmetic::Saturate(value + whole); };

    if (const int skillIndex = FindPropertyIndexById(propertyId); skillIndex >= 0) {
        // With toTheLimit the gain raises the target, which the real skill approaches later;
        // otherwise the real skill changes at once.
        if (toTheLimit) {
            AddFakeSkill(skillIndex, whole, true);
        } else {
            Role::AddSkill(skillIndex, whole);
        }
    } else if (propertyId == Property_Strenth) {
        Role::SetEnegy(plusCount(Role::Enegy()));
    } else if (propertyId == Property_LightId) {
        Role::SetLight(plusCount(Role::Light()));
    } else if (propertyId == Property_FansId) {
        AddFans(count);
    } else if (propertyId == Property_MoonCard) {
        BookRecord().set_curmooncard(plusCount(BookRecord().curmooncard()));
        if (UploadingShow::S) UploadingShow::S->RefreshMoonCard();
    }
    ReportSkills();
}

// Only a gain sends the two activity tips; DeFans changes the number without them.
void RoleManager::AddFans(double count) {
    ChangeFans(count);
    EventCenter::Call<EventDef::PushTipOnOpenActivtyBtn>(ActivityClassifyType::Advertise);
    EventCenter::Call<EventDef::PushTipOnOpenActivtyBtn>(ActivityClassifyType::Stream);
}

// Takes the loss as a positive number.
void RoleManager::DeFans(double count) {
    ChangeFans(-count);
}

// Expects titles in rising order of fans, and a threshold must be exceeded, not just met. With
// thresholds 0, 100 and 500, 100 fans give index 0 and 101 give 1.
int RoleManager::GetRoleTitleSettingIndex(std::int64_t fans) {
    const auto& titles = DataTable::RoleTitleList();
    int index = 0;
    while (index + 1 < std::ssize(titles) && CommonUtil::ToInt64(titles[index + 1].fans) < fans) ++index;
    return index;
}

int RoleManager::GetTotalToReceiveRedBagCount() {
    std::int64_t total = 0;
    for (const auto& stack : RoleRecord().itemmodel().itemdatalist()) {
        const ItemSetting* item = DataTable::FindItemSetting(stack.settingid());
        // Stacks whose item is not in the table are passed over.
        if (item && static_cast<ItemType>(CommonUtil::ToInt32(item->itemType)) == ItemType::RedBag) {
            total += static_cast<std::int64_t>(stack.count());
        }
    }
    return Arithmetic::Saturate(total);
}

std::string RoleManager::Dai() {
    const auto& books = FinshBook::S->F_books;
    if (books.empty()) return "TA没有代表作。";
    // Among books that earned the same, the first in the list wins.
    const auto best = std::ranges::max_element(books, {}, &FinshedBooks::Money);
    // The title is escaped because the sentence carries colour tags, and a tag inside a title
    // would otherwise be read as markup.
    return fmt::format("TA的代表作是<color=#D22F2F>《{}》</color>,为TA带来了<color=#D22F2F>{}</color>元的收入。",
                       Text::Escape(best->Name), UIUtil::ShowBigCount(best->Money));
}
