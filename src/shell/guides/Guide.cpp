/*
 * Shows one-time hints through the NPC dialog and records in Guides which ones the player has
 * seen. GuideCharge looks up the table row, picks the text and audio for the role's gender and
 * passes them to EventMake, with MarkShown in the callback that follows the last page. The two
 * house methods only turn a house level into a hint id and go the same way.
 */
#include "shell/guides/Guide.h"

#include <map>

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "shell/notices/EventMake.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(Guide);

namespace {

// By house level.
const std::map<int, GuideId> rentHints{{3, GuideId::SingleApartmentOnRent},
                                       {5, GuideId::LuxuryApartmentOnRent},
                                       {7, GuideId::PresidentialSuiteOnRent},
                                       {9, GuideId::VillaInScenicAreaOnRent}};
// Levels without an entry give no hint: level 1 has one for buying but not for renting, and level
// 2 has neither.
const std::map<int, GuideId> buyHints{{1, GuideId::BasementOnBuy},
                                      {3, GuideId::SingleApartmentOnBuy},
                                      {5, GuideId::LuxuryApartmentOnBuy},
                                      {7, GuideId::PresidentialSuiteOnBuy},
                                      {9, GuideId::VillaInScenicAreaOnBuy}};

}  // namespace

void Guide::Awake() {
    S = this;
    Guides.assign(DataTable::GuideNameList().size(), 0);
}

void Guide::GuideCharge(GuideId id, Action action, int eventIndex) {
    const GuideSetting* hint = DataTable::FindGuideSettingByGuideId(static_cast<int>(id));
    if (!hint || HasShown(id)) return;

    const bool male = RoleDataModel::Instance().GetGenderType() == 0;
    const std::string& pages = male ? hint->guideContent : hint->guideContent1;
    // A hint with no text for this gender is marked at once; `action` is dropped and no scene
    // opens.
    if (pages.empty()) return MarkShown(id);

    // The flag is set before `action` runs, so an action that asks for the same hint again finds
    // it shown.
    const auto afterLastPage = [this, id, action = std::move(action)] {
        MarkShown(id);
        if (action) action();
    };
    const NPCType speaker = CommonUtil::ToInt32(hint->npcType) == 0 ? NPCType::bianji : NPCType::fangdong;
    EventMake::S->CreatTongzhi(Utf8::Split(pages, '|'), Utf8::Split(male ? hint->guideAudio : hint->guideAudio1, '|'),
                               eventIndex, false, Lifetime(this).Guard(afterLastPage), speaker);
}

bool Guide::HasShown(GuideId id) const {
    const int index = GetGuideIndex(id);
    // An index past the end, as after loading flags saved with a shorter table, counts as not
    // shown.
    return index >= 0 && index < std::ssize(Guides) && Guides[index] != 0;
}

// Taking the larger size means that the resize can add zeros but cannot cut off flags already set.
void Guide::MarkShown(GuideId id) {
    // A save from an older table may have brought fewer flags.
    Guides.resize(std::max(Guides.size(), DataTable::GuideNameList().size()));
    const int index = GetGuideIndex(id);
    if (index >= 0 && index < std::ssize(Guides)) Guides[index] = 1;
}

int Guide::GetGuideIndex(GuideId id) {
    const GuideSetting* hint = DataTable::FindGuideSettingByGuideId(static_cast<int>(id));
    return hint ? CommonUtil::ToInt32(hint->chargeIndex) : 0;
}

void Guide::GetHouseRentGuideByHouseLevel(int level) {
    if (rentHints.contains(level)) GuideCharge(rentHints.at(level));
}

void Guide::GetHouseBuyGuideByHouseLevel(int level) {
    if (buyHints.contains(level)) GuideCharge(buyHints.at(level));
}
