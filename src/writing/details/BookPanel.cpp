/*
 * Shows a running serial or a finished book in detail, with its honours, liked characters,
 * finishing reward and readable text. Init picks the book and OnOpenIng then does the work: it
 * resets the panel, fills the sections and wires the buttons. FillDetails has to run early,
 * because it sets the novel data and chapter numbers that the reader and the character rows depend
 * on. The panel works on copies of the novel data and of a finished book, so the score and like
 * factors it settles are also written to the role's records. A lock shared by the tabs and the
 * reader blocks switching during a page animation.
 */
#include "writing/details/BookPanel.h"

#include "career/honours/HonourView.h"
#include "config/DataTable.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/display/UIUtil.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/characters/NovelCharacterLikedSingleView.h"
#include "writing/characters/NovelThanksToPanel.h"
#include "writing/chooser/Book.h"
#include "writing/readers/NovelText.h"
#include "writing/readers/TextPageAdjust.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"

REGISTER_COMPONENT(BookPanel);

using WritingDesk::Books;

namespace {

constexpr const char* kNoScore = "无评分";
constexpr float kRewardCellScale = 0.85F;

std::string TypeName(int typeId) {
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(typeId);
    return type ? type->chineseName : "";
}

// The main theme comes first and the sub-themes follow, each after a space, as in "A B C". A
// sub-theme id without a table row is skipped.
std::string ThemeNames(int mainTheme, const google::protobuf::RepeatedField<int32_t>& subThemes) {
    const FitSetting* main = DataTable::FindFitSetting(mainTheme);
    std::string names = main ? main->themeName : "";
    for (const int sub : subThemes) {
        if (const FitSetting* theme = DataTable::FindFitSetting(sub)) names += " " + theme->themeName;
    }
    return names;
}

// An unknown site counts as 0 words, which makes the book's word total 0 as well.
int WordsPerChapter(int siteId) {
    const BookNetSetting* site = DataTable::FindNetSetting(siteId);
    return site ? CommonUtil::ToInt32(site->words) : 0;
}

std::string LeadName(const RoleData::ThemeNovelData& story) {
    if (story.themenovelid() == 0 || story.allcharacterdata_size() == 0) return "";
    return CommonUtil::GetCharacterFullNameByNovelCharacterData(story.allcharacterdata(0));
}

}  // namespace

std::string BookPanel::NormaliseScore(const std::string& score) {
    // Tested first, since the unscored text holds no decimal point and would otherwise get ".0"
    // appended. A whole score such as "8" becomes "8.0", and "8.5" stays as it is. Running the
    // result through again changes nothing, so it can be stored and normalised anew at the next
    // opening.
    if (Utf8::Contains(score, kNoScore)) return kNoScore;
    return Utf8::Contains(score, ".") ? score : score + ".0";
}

void BookPanel::Init(bool current, const RoleData::FinishBookData* finished, bool reward) {
    Init(current, finished, reward, {});
}

void BookPanel::Init(bool current, const RoleData::FinishBookData* finished, bool reward,
                     const std::vector<AwardData>& rewards) {
    // A null finished book means the running serial, whatever the flag says.
    isCurrentBook = current || !finished;
    finishedBook = !isCurrentBook ? *finished : RoleData::FinishBookData{};
    // A serial never shows a reward, even when one is asked for, and the list below is emptied
    // with it so that rewards from an earlier use do not linger.
    showFinishReward = reward && !isCurrentBook;
    _awardDataList = showFinishReward ? rewards : std::vector<AwardData>{};
}

bool BookPanel::HasReadableText() const {
    // A serial is readable when its novel was found in the tables, a finished book when chapter
    // contents are stored with it. The first case relies on FillDetails having set
    // curNovelSetting.
    return isCurrentBook ? curNovelSetting.has_value() : finishedBook.novelcontents_size() > 0;
}

void BookPanel::OnOpenIng() {
    // Comes before the tab is chosen because it also releases the lock; while locked,
    // ShowHonourView would return without doing anything.
    Clear();
    PanelBase::OnOpenIng();
    BlockTimeFlow();
    ShowHonourView();

    // Sets curNovelData, curNovelSetting and the chapter numbers, which the readability check, the
    // reader and the character rows below all use.
    FillDetails();
    FillReward();
    BuildHonours();

    const bool readable = HasReadableText();
    // Pages, the button for the reader's controls and the "no novel" notice are set from one flag,
    // so the notice never shows together with a page.
    for (const Node page : pages) page.SetActive(readable);
    txt_noNovel.SetActive(!readable);
    btn_showNovelOperation.SetActive(readable);
    if (readable) {
        // The chapter to show was set to the book's last one, so reading starts at the latest
        // chapter.
        GetNovelContentByChapter(curShowingChapterIndex);
        JumpToFirstPage();
    }

    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_emptyClose, [this] { Close(); });
    AddBtnListener(btn_closeOnFinishAwardPanel, [this] { trans_finishReward.SetActive(false); });
    AddBtnListener(btn_showHonourView, [this] { ShowHonourView(); });
    AddBtnListener(btn_showNovelContent, [this] { ShowNovelContent(); });
    AddBtnListener(btn_showNovelNextPage, [this] { NextNovelPage(); });
    AddBtnListener(btn_showNovelPreviousPage, [this] { PreviousNovelPage(); });
    AddBtnListener(btn_showNovelNextChapter, [this] { NextNovelChapter(); });
    AddBtnListener(btn_showNovelPreviousChapter, [this] { PreviousNovelChapter(); });
    AddBtnListener(
        btn_showNovelOperation, [this] { ShowOrHideOperation(true); }, false);
    AddBtnListener(btn_hideNovelOperation, [this] { ShowOrHideOperation(false); });
    AddBtnListener(btn_thanksTips, [this] { OpenNovelThanksToPanel(); });
    BuildCharacterRows();
}

void BookPanel::OnCloseIng() {
    Clear();
}

void BookPanel::Clear() {
    AwardData::ClearAwardView(trans_rewardGrid);
    PanelMgr::Instance().CloseAllSingle(trans_honourGrid);
    PanelMgr::Instance().CloseAllSingle(trans_characterLikedSingles);
    PanelMgr::Instance().ClearStars(trans_grid_fitStar);
    PanelMgr::Instance().ClearStars(trans_grid_skillStar);
    // Animations are stopped before positions are reset; one still running could move a page away
    // again afterwards.
    Tween::KillAll(this);
    for (const Node page : pages) {
        Tween::KillAll(page);
        // Only the sideways position is reset, as the slide is horizontal; the page keeps its
        // height.
        page.SetPosition({0, page.Position().y});
    }
    // Both pages are back at the centre, so the first is made the front one again.
    curShowingTxtpaIndex = 0;
    Tween::KillAll(bg_novelOperation);
    // Puts the reader's control bar back at its hidden offset, so the next opening starts with the
    // bar put away.
    bg_novelOperation.SetPosition({bg_novelOperation.Position().x, operationMoveOffset});
    trans_novelOperation.SetActive(false);
    btn_hideNovelOperation.SetActive(false);
    // Stopping an animation must not leave the panel locked, or both tabs would ignore taps from
    // then on.
    Unlock();
}

void BookPanel::FillDetails() {
    const bool current = isCurrentBook;
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    if (current && !serial) return;
    RoleData::BookData& books = Books();
    // This is a copy, so changes made to it later do not reach the role's record by themselves.
    curNovelData = current ? books.curthemenoveldata() : finishedBook.curthemenoveldata();
    curNovelSetting = NovelText::NovelOf(curNovelData);

    const int typeId = current ? serial->TypeId : finishedBook.typeid_();
    const int themeId = current ? serial->ThemeId : finishedBook.fitid();
    const auto& subThemes = current ? books.subthemeidlist() : finishedBook.subthemeidlist();
    const int chapters = current ? serial->Chapter : finishedBook.chapter();
    const int siteId = current ? RoleManager::Instance().CurNetSettingId() : finishedBook.netsettingid();
    // Both numbers start at the chapter count: a book with 120 chapters opens at chapter 120 of
    // 120.
    maxChapterNum = curShowingChapterIndex = chapters;

    img_bookType.SetSprite(Book::TypeSprite(typeId));
    img_bookTheme.SetSprite(Book::FitSprite(themeId));
    txt_bookName.Set("《" + (current ? serial->Name : finishedBook.bookname()) + "》");
    txt_writerName.Set(current ? "-" + Role::Name : Role::Name + "著");
    const std::vector<int> subs(subThemes.begin(), subThemes.end());
    PanelMgr::Instance().CreateStars(ItemManager::Instance().GetFitStarByAllTheme(themeId, typeId, subs),
                                     trans_grid_fitStar, kStarsOfAKind);
    // A finished book shows the star count stored with it, while a serial follows the role's
    // present skill.
    PanelMgr::Instance().CreateStars(
        current ? RoleManager::Instance().GetSkillStarCount() : finishedBook.skillstarcount(), trans_grid_skillStar,
        kStarsOfAKind);
    txt_type.Set(TypeName(typeId));
    txt_theme.Set(ThemeNames(themeId, subThemes));
    txt_mainCharacterName.Set(LeadName(curNovelData));
    // Widened before multiplying, so a long book cannot overflow an int: 3000 words times 120
    // chapters gives 360000.
    txt_ziShu.Set(UIUtil::ShowBigCount(static_cast<std::int64_t>(WordsPerChapter(siteId)) * chapters));
    txt_chapterNum.Set(fmt::format("连载{}章", 2 * chapters));
    if (current) {
        txt_dingYue.Set(UIUtil::ShowBigCount(Arithmetic::Truncate64(serial->Users())));
        txt_fuFei.Set(UIUtil::ShowBigCount(books.curtotalpay()));
        // The goal score appears, with one decimal, only once Getscoer is 1; until then the panel
        // says that scoring is pending.
        tmp_score.Set(serial->Getscoer == 1 ? Arithmetic::Format(serial->GoalScoer, "#0.0") : "等待评分");
    } else {
        txt_dingYue.Set(UIUtil::ShowBigCount(finishedBook.user()));
        txt_fuFei.Set(UIUtil::ShowBigCount(finishedBook.fufei()));
        const std::string score = NormaliseScore(finishedBook.scoerwhenfinish());
        finishedBook.set_scoerwhenfinish(score);
        // finishedBook is the panel's own copy, so the tidied score is written to the stored
        // record too. If no record has this id, only the copy is changed.
        if (RoleData::FinishBookData* stored =
                RoleDataModel::Instance().GetFinishBookDataByBookOnlyId(finishedBook.bookonlyid()))
            stored->set_scoerwhenfinish(score);
        tmp_score.Set(score);
    }
}

void BookPanel::FillReward() {
    // Set in both cases, so a reward shown by an earlier opening is hidden when this one has none.
    trans_finishReward.SetActive(showFinishReward);
    if (!showFinishReward) return;
    AwardData::ShowAwardView(_awardDataList, trans_rewardGrid, kRewardCellScale);
    const BookNetSetting* site = DataTable::FindNetSetting(finishedBook.netsettingid());
    // When the site is unknown its name is simply left out of the sentence.
    txt_rewardDes.Set("章节数大于100且完结评分不低于6分，便可拿到" + (site ? site->name : std::string()) +
                      "完本奖励！");
}

void BookPanel::BuildHonours() {
    const RoleData::BookHonourData& honours = isCurrentBook ? Books().bookhonourdata() : finishedBook.bookhonourdata();
    // Goes from the last entry to the first, so the latest in the list stands at the top. The
    // signed index lets the loop end at -1, and an empty list opens no views.
    for (int i = honours.content_size() - 1; i >= 0; --i)
        PanelMgr::Instance().OpenSingle<HonourView>(trans_honourGrid, honours, i);
}

void BookPanel::BuildCharacterRows() {
    const TheUpdateingBookItem* serial = TheUpdatingBook::Running();
    // With no serial running the reader count is 0, and so are the likes of its characters.
    const std::int64_t readers = isCurrentBook ? (serial ? Arithmetic::Truncate64(serial->Users()) : 0)
                                               : Arithmetic::Saturate(finishedBook.user());
    // Points at the record behind curNovelData, so that factors chosen below can be saved there.
    // It stays null for a finished book whose id is not found.
    RoleData::ThemeNovelData* stored = isCurrentBook ? Books().mutable_curthemenoveldata() : nullptr;
    if (!isCurrentBook) {
        if (RoleData::FinishBookData* record =
                RoleDataModel::Instance().GetFinishBookDataByBookOnlyId(finishedBook.bookonlyid()))
            stored = record->mutable_curthemenoveldata();
    }
    for (int i = 0; i < curNovelData.allcharacterdata_size(); ++i) {
        RoleData::NovelCharacterData& character = *curNovelData.mutable_allcharacterdata(i);
        // A factor of 0 means none has been set yet. The chosen one goes into both the copy and
        // the stored record, so later openings find it and do not choose again. The index is
        // checked because the stored list may be shorter than the copy.
        if (character.belikedmodi() == 0) {
            character.set_belikedmodi(CommonUtil::GetCharacterBelikedModsByIndex(i));
            if (stored && i < stored->allcharacterdata_size())
                stored->mutable_allcharacterdata(i)->set_belikedmodi(character.belikedmodi());
        }
        // Rounded up, so that any positive product gives at least one like: a factor of 0.25 with
        // 10 readers is 2.5, shown as 3.
        const int likes = Arithmetic::Ceil(character.belikedmodi() * static_cast<double>(readers));
        PanelMgr::Instance().OpenSingle<NovelCharacterLikedSingleView>(trans_characterLikedSingles, character, likes);
    }
}

void BookPanel::ShowHonourView() {
    // A tab change in the middle of a page animation is ignored, not queued; the player has to tap
    // again.
    if (pageOperationLocked) return;
    trans_root_honourWall.SetActive(true);
    trans_root_novelContent.SetActive(false);
    btn_showHonourView.SetSelected(true);
    btn_showNovelContent.SetSelected(false);
}

void BookPanel::ShowNovelContent() {
    // Obeys the same lock as the other tab. Each tab method sets both roots and both buttons, so
    // the two can be called in any order.
    if (pageOperationLocked) return;
    trans_root_honourWall.SetActive(false);
    trans_root_novelContent.SetActive(true);
    btn_showHonourView.SetSelected(false);
    btn_showNovelContent.SetSelected(true);
}

void BookPanel::OpenNovelThanksToPanel() {
    // A book without a novel and a novel without a named writer get the same notice. Passing this
    // check also guarantees that the optional holds a value when it is dereferenced below.
    if (!curNovelSetting || curNovelSetting->writerName.empty()) {
        PanelMgr::Instance().OpenFloatWindow("当前小说鸣谢内容为空");
        return;
    }
    const ThemeNovelSetting& novel = *curNovelSetting;
    PanelMgr::Instance().OpenPanel<NovelThanksToPanel>(PanelParentType::None, novel.writerName, novel.referenceBook,
                                                       novel.referenceUrl, novel.referenceType);
}
