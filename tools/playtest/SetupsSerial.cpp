// The starting points that have a book in them.

#include "config/DataTable.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/helpers/TextFillers.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/drafting/TheCreating.h"
#include "writing/hub/CloseCreat.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"
#include "writing/sites/BookNet.h"

using WritingDesk::Books;

namespace Setups {
namespace {

// StartDraft calls this before it chooses the theme. The check for the card keeps a second draft
// on the same theme from adding another.
void GrantThemeCard(int themeId) {
    const FitSetting* theme = DataTable::FindFitSetting(themeId);
    if (!theme) throw Player::Failure("no such theme");
    const int cardId = CommonUtil::ToInt32(theme->itemId);
    if (!ItemManager::Instance().CheckIfHaveItemBySettingId(cardId)) ItemManager::Instance().GetItem(cardId, 1, false);
}

// An entry of a novel's cast reads "gender$identity$nationality$family".
void AddCharacter(RoleData::ThemeNovelData& novel, const std::string& entry) {
    // For example, "1$writer$0$2" gives gender 1, career "writer" and family 2. An entry with
    // fewer than four fields throws out_of_range.
    const std::vector<std::string> fields = Utf8::Split(entry, '$');
    RoleData::NovelCharacterData& character = *novel.add_allcharacterdata();
    character.set_id(RoleDataModel::Instance().SetId());
    // The new character is already counted, so a size of 1 marks the first entry of the cast as
    // the leader.
    character.set_isleader(novel.allcharacterdata_size() == 1);
    character.set_gender(CommonUtil::ToInt32(fields.at(0)));
    character.set_career(fields.at(1));
    character.set_nationality(static_cast<int>(Nationality::CN));
    character.set_familyid(CommonUtil::ToInt32(fields.at(3)));
    character.set_lastname(DataTable::GetClassifiedLastNameByNationality(Nationality::CN));
    character.set_firstname(
        DataTable::GetClassifiedFirstNameByGenderAndNationality(character.gender(), Nationality::CN));
    // The gender goes in before the fill, which works on the same record.
    character.mutable_custdata()->set_gender(character.gender());
    RoleDataModel::FillAllAvailableCharacterCustData(*character.mutable_custdata());
}

void Prepare(const BookOptions& options) {
    const ThemeNovelSetting* row = DataTable::GetThemeNovelByThemeId(options.theme);
    if (!row) throw Player::Failure("the theme has no novel");
    RoleData::ThemeNovelData& novel = *Books().mutable_curthemenoveldata();
    // Characters are appended, so an earlier book's cast would otherwise remain, and no new
    // character would be the leader.
    novel.Clear();
    novel.set_id(RoleDataModel::Instance().SetId());
    novel.set_themenovelid(CommonUtil::ToInt32(row->id));
    novel.set_themenovelsettingjson(TableRow::ToJson(*row));
    novel.set_decodejsonversion(Prefs::GetString(DataTable::novelDecodeVersionKey));
    for (const std::string& entry : Utf8::Split(row->characterInfo, '|')) AddCharacter(novel, entry);

    RoleData::GouSiData& plan = *Books().mutable_gousidata();
    plan.set_bookname(options.name);
    plan.set_xuzuoindex(-1);
    // The filter is given the novel, so the cast must be complete by now.
    plan.set_bookdes(UIUtil::ThemeNovelContentFilter(row->characterOutline, novel));
}

// Throws rather than handing back null, so callers can use the reference unchecked.
TheUpdateingBookItem& Serial() {
    TheUpdateingBookItem* book = TheUpdatingBook::Running();
    if (!book) throw Player::Failure("no serial is running");
    return *book;
}

}  // namespace

void StartDraft(const BookOptions& asked) {
    BookOptions options = asked;
    if (UsingExtremes()) options.name = longestBookName;
    if (!RoleDataModel::Instance().InitOk) StartRole();
    GrantThemeCard(options.theme);
    TheCreating::S->TypeName(options.type);
    TheCreating::S->ThemeName(options.theme);
    // The inspiration held before CreatConfirm is put back after it, so whatever starting the book
    // costs is not felt.
    const int light = Role::Light();
    CloseCreat::CreatConfirm();
    Role::SetLight(light);
    if (options.prepared) Prepare(options);
    DismissNotices();
}

TheUpdateingBookItem& StartSerial(const BookOptions& asked) {
    BookOptions options = asked;
    // StartDraft makes the same swap only in its own copy, and the name is needed again below for
    // CreatNewBook.
    if (UsingExtremes()) options.name = longestBookName;
    StartDraft(options);
    // No hours are played through: the draft's progress goes straight to its total writing time.
    TheCreating::S->PPS = TheCreating::S->daGaoWriteTotalTime;
    BookNet::S->NetSettingId = CommonUtil::ToInt32(DataTable::FindNetListByLevel(options.siteLevel).at(0)->id);

    TheUpdatingBook& loop = *TheUpdatingBook::S;
    TheUpdatingBook::CreatNewBook(options.name, loop.UpdatingBook.emplace());
    loop.resumeOnRest = false;
    TheCreating::Drafting = false;
    // The description must be copied out before the plan that holds it is cleared.
    Books().set_bookdes(Books().gousidata().bookdes());
    Books().clear_gousidata();
    RoleManager::Instance().SetXuZuoStatus(-1);
    RoleManager::Instance().Honour(HonourType::StartLianZaiTime);
    WritingDesk::ShowBookPage();
    Player::Step();
    return Serial();
}

void WriteChapters(int count, LightChooseType inspiration) {
    TheUpdatingBook& loop = *TheUpdatingBook::S;
    // Stops early at the book's last chapter: with 3 chapters left and a count of 5, it writes 3.
    for (TheUpdateingBookItem& book = Serial(); count > 0 && book.Chapter != book.End; --count) {
        // With time blocked, nobody asks whether to write on.
        const Owner quiet;
        PanelMgr::Instance().BlockTimeFlowWhile(&quiet);
        book.Getscoer = 1;
        book.GoalScoer = book.Scoer();
        // One word short: at 2000 words a chapter this is 1999, and the Updating call below
        // carries it over the end.
        book.NowZiShu = loop.WordsPerChapter() - 1;
        Books().set_lightcostchoosetype(static_cast<int>(inspiration));
        RoleManager::Instance().SetCurGouSiTime(0);
        RoleManager::Instance().SetLightPerChapter(static_cast<int>(loop.Needscoer));
        loop.CreatConfirm();
        loop.Updating(10, 9);
        DismissNotices();
    }
    // The serial is looked up anew, so this throws if it is no longer running.
    loop.UserGoal = Serial().Users();
    Books().set_lerpshoucang(Books().shoucang());
    WritingDesk::ShowBookPage();
    Player::Step();
}

void FinishBook() {
    // Makes the chapter reached the last one: at chapter 12 of 50, End becomes 12.
    Serial().End = Serial().Chapter;
    RoleManager::Instance().AbandonAllLetter();
    WritingDesk::SetWriterMode(RoleType::Rest);
    TheUpdatingBook::S->Button_UpDate();
    DismissNotices();
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    Player::Step();
}

}  // namespace Setups
