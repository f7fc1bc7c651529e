// The new-book window's confirm button: the start of a draft, and the editor's word on its type and theme.

#include <array>

#include "config/DataTable.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/EventMake.h"
#include "shell/notices/MessageText.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "writing/drafting/TheCreating.h"
#include "writing/hub/CloseCreat.h"
#include "writing/hub/CreatBook.h"
#include "writing/prepare/NewBookPreparePanel.h"
#include "writing/serial/Fitness.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"

namespace {

// A verdict written with one string serves both readers, since toFemale falls back to toMale.
struct Verdict {
    const char* toMale;
    const char* toFemale = toMale;
};

// By the pair's grade, from 1 to 7.
constexpr std::array<Verdict, 7> kVerdicts{{
    {"的搭配真的是太糟糕了！这可能会给作品带来不好的影响！", "的搭配真的是太糟糕了！这可能不会被主流读者接受！"},
    {"并不是好的搭配！这可能需要您在后续的更新中投入更多的灵感！"},
    {"的搭配比较一般！虽然不会太影响作品的评价，但想要成为一个好作品就需要更大的投入了。",
     "的搭配比较一般！这样的作品乍一看都中规中矩，但只要灵感够足也能让它脱颖而出。"},
    {"的搭配很不错！如果在后续更新中加把劲，它一定会成为一个很棒的作品！",
     "的搭配很不错！只要后续更新的时候谨慎斟酌，它就一定能成为的佳作！"},
    {"的搭配真是太好了！这一定能吸引很多读者，保持不错的更新，它会成为风靡全网的作品！",
     "的搭配真是太好了！光是开篇就能引起不小的关注了，相信后续只需稍作揣摩，便能让它风靡全网！"},
    {"的搭配真是天作之合,不需要花费太多的灵感就能创作出引人入胜的作品,写下去就好!",
     "的搭配真是天作之合,这样的开篇光是我自己都认真品读了好几遍，保持这样写下去吧!"},
    {"的搭配已经是最佳搭配了!写起来也是轻松惬意,文思泉涌!让我们见证一部巅峰作品的诞生吧!"},
}};

void CommentOnPair(int typeId, int themeId) {
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(typeId);
    const FitSetting* theme = DataTable::FindFitSetting(themeId);
    // An id without a setting means the editor says nothing; the draft itself goes ahead.
    if (!type || !theme) return;
    // Grades start at 1 and the table at 0, so grade 4 reads entry 3. A grade outside 1 to 7 makes
    // at() throw instead of reading past the table.
    const Verdict& verdict = kVerdicts.at(Fitness::ZhanLiBeforeUpload(typeId, themeId) - 1);
    const std::string pair = fmt::format("“{}”与“{}”", type->chineseName, theme->themeName);
    EventMake::S->CreatTongzhi({pair + verdict.toMale}, {pair + verdict.toFemale}, {}, EventIndex::none, false, {},
                               NPCType::bianji);
}

}  // namespace

void CloseCreat::Creat() {
    Click();
    // Exactly 50 inspiration is enough, while 49 brings the notice and leaves the window open with
    // nothing spent.
    if (Role::Light() < kDraftInspiration) {
        Tongzhi::S->CreatTongzhi(fmt::format("需要{}灵感！", kDraftInspiration));
        return;
    }
    CreatConfirm();
    EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::ChooseThemeType);
    PanelMgr::Instance().OpenPanel<NewBookPreparePanel>(PanelParentType::None);
}

// The cost is taken without another check, so a caller other than Creat must first make sure that
// enough inspiration is there.
void CloseCreat::CreatConfirm() {
    Role::SetLight(Role::Light() - kDraftInspiration);
    Role::ChangeLight();

    TheCreating& draft = *TheCreating::S;
    // Begin reads the type and theme already stored in TTN and leaves them unchanged, so
    // CommentOnPair can use the same pair below.
    draft.Begin();
    CreatBook::IsWriting = true;
    TheUpdatingBook::S->UserGoal = 0;
    WritingDesk::ShowBookPage();
    WritingDesk::ShowBookTab(true);
    WritingDesk::OfferNewBook(false);

    MessageText::S->CreatMessage("你正在创作新的书稿");
    CommentOnPair(draft.TTN[TheCreating::kType], draft.TTN[TheCreating::kTheme]);
    AchievementManager::Instance().ChangeProcess(TaskType::StartBookTimes);
    // The window goes last, after the draft has been set up. CloseCreatBook also clears the
    // chooser.
    CloseCreatBook();
}
