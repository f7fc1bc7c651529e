/*
 * Keeps the letters of the current book and the red dots that mark unanswered ones. Dots form a
 * chain from the phone to its mail button to one dot per letter, and each letter's dot is keyed by
 * its position in the list. Any change to the list or to a status therefore has to refresh the
 * dots, after which two events tell the main panel and the phone panel.
 */
#include "flow/clock/Main.h"
#include "rules/manager/RoleManager.h"
#include "rules/manager/RuleContext.h"
#include "shell/events/EventCenter.h"
#include "shell/redpoints/RedPointManager.h"
#include "shell/util/CommonUtil.h"

using namespace RuleContext;

namespace {

constexpr int keptLetters = 40;

bool IsUnanswered(const RoleData::letterData& letter) {
    return static_cast<LetterStatus>(letter.status()) == LetterStatus::UnSign;
}

// The child id tells dots of one type apart; buttons have a single dot and use 0.
void BindDot(RedPointType parent, RedPointType child, int childId = 0) {
    RedPointManager& dots = RedPointManager::Instance();
    dots.BindRedPoint(dots.GetRedPointFromDic(parent), dots.GetRedPointFromDic(child, childId));
}

void UpdateLetterDot(int index) {
    // Reads the status back from the record, so the record has to be changed before this is
    // called. The index must be within the list.
    RedPointManager::Instance().ChangeRedPointStatus(RedPointType::SingleLetter, index,
                                                     IsUnanswered(BookRecord().letterdata(index)));
}

void AnnounceMailChange() {
    EventCenter::Call<EventDef::InitLetterRedPointInMainPanel>();
    EventCenter::Call<EventDef::InitLetterRedPointInCellPhonePanel>();
}

}  // namespace

void RoleManager::AddLetter(const LetterSetting& setting, const std::string& belong, int yinZhangIndex) {
    auto& letters = *BookRecord().mutable_letterdata();
    RoleData::letterData& letter = *letters.Add();
    letter.set_settingid(CommonUtil::ToInt32(setting.id));
    letter.set_belong(belong);
    letter.set_yinzhangindex(yinZhangIndex);
    letter.set_onlyid(RoleDataModel::Instance().SetId());
    letter.set_timestr(fmt::format("{}月{}日", Main::Moon, Main::Day));
    // The oldest letter is at the front, so the 41st pushes out the first. One letter is dropped
    // for each one added.
    if (letters.size() > keptLetters) letters.erase(letters.begin());
    // Dropping the front letter shifts the others down one place, so every dot has to be set
    // again, not just the new letter's.
    InitLetterRedPoint();
    AnnounceMailChange();
}

void RoleManager::ChangeLetterStatus(LetterStatus status, int index) {
    // An index outside the list is ignored, and no event is raised.
    if (index < 0 || index >= BookRecord().letterdata_size()) return;
    BookRecord().mutable_letterdata(index)->set_status(static_cast<int>(status));
    UpdateLetterDot(index);
    AnnounceMailChange();
}

void RoleManager::AbandonAllLetter() {
    // Letters stay in the list and only change status, so the indexes hold during the loop. Each
    // letter goes through ChangeLetterStatus and raises both events.
    for (int i = 0; i < BookRecord().letterdata_size(); ++i) ChangeLetterStatus(LetterStatus::Abandoned, i);
}

int RoleManager::AvailableLetterCount() {
    return static_cast<int>(std::ranges::count_if(BookRecord().letterdata(), IsUnanswered));
}

// Links the whole chain and then sets each letter's dot from its status. With no letters only the
// button is linked to the phone.
void RoleManager::InitLetterRedPoint() {
    BindDot(RedPointType::CellPhone, RedPointType::MailBtn);
    for (int i = 0; i < BookRecord().letterdata_size(); ++i) {
        BindDot(RedPointType::MailBtn, RedPointType::SingleLetter, i);
        UpdateLetterDot(i);
    }
}

// Only links the button to the phone; whether its dot shows is not decided here.
void RoleManager::InitUpgradeRedPoint() {
    BindDot(RedPointType::CellPhone, RedPointType::UpgradeBtn);
}
