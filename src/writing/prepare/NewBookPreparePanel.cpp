/*
 * Fills the window for planning a new book and turns the player's choices into the book data held
 * by Books(). Init works out the type and the ready-made novel, and OnOpenIng relies on both to
 * draw a name, start the novel record and build the rows. Clicks and EventCenter messages then
 * change the cast, the outline mode and the sequel index. Confirm checks everything before writing
 * cast and plan, while the UploadConfirm event writes the plan alone. Rows and outline are views
 * of the cast, so a change to it must be followed by a refresh or rebuild.
 */
#include "writing/prepare/NewBookPreparePanel.h"

#include "career/finished/FinshBook.h"
#include "config/DataTable.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/helpers/TextFillers.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/characters/NovelCharacterEditSingleView.h"
#include "writing/characters/NovelSelfCustCharacterPanel.h"
#include "writing/characters/NovelThanksToPanel.h"
#include "writing/drafting/TheCreating.h"
#include "writing/prepare/BookPlan.h"
#include "writing/sequel/XuZuoPanel.h"
#include "writing/serial/WritingDesk.h"
#include "writing/sites/BookNet.h"

REGISTER_COMPONENT(NewBookPreparePanel);

using WritingDesk::Books;

namespace {

constexpr const char* kLeaderRowName = "LeadingCharacterSingleView";
constexpr const char* kRowName = "CharacterSingleView";

}  // namespace

// Must run before OnOpenIng, which draws a name for typeId and records curNovelSetting. Clear
// comes first because it empties curNovelSetting, which is then filled again. When the theme has
// no novel row it stays empty, and the panel works with no ready-made characters, an empty default
// outline and a novel id of 0.
void NewBookPreparePanel::Init() {
    Clear();
    BlockTimeFlow();
    const int themeId = TheCreating::S->TTN[TheCreating::kTheme];
    typeId = TheCreating::S->TTN[TheCreating::kType];
    if (const ThemeNovelSetting* row = DataTable::GetThemeNovelByThemeId(themeId)) curNovelSetting = *row;

    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(typeId);
    const FitSetting* theme = DataTable::FindFitSetting(themeId);
    const std::string pair = fmt::format("{}·{}", type ? type->chineseName : "", theme ? theme->themeName : "");
    BookTypeAndTheme.Set(pair);
    txt_fitAndType.Set(pair);
    // Counts the book being prepared as the next one: with 4 finished books this reads "第5本小说".
    txt_defaultBookName.Set(fmt::format("第{}本小说", Books().finishbookdatalist_size() + 1));
}

void NewBookPreparePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    EventCenter::AddListener<EventDef::UploadConfirm>(WhileOpen(), [this] {
        SavePlan();
        Close();
    });
    EventCenter::AddListener<EventDef::OnNovelCharacterLastNameChanged>(WhileOpen(), [this] { RefreshRows(); });
    // The default outline is filtered through the ready-made characters, so this change has to
    // redraw it along with the rows.
    EventCenter::AddListener<EventDef::CharacterOutlineOnNovelCharacterNameChanged>(WhileOpen(), [this] {
        RefreshRows();
        RefreshOutline();
    });
    EventCenter::AddListener<EventDef::NewBookPrepare_DeleteTheCharacter>(
        WhileOpen(), [this](const RoleData::NovelCharacterData& character) { OnCharacterDeleted(character); });
    EventCenter::AddListener<EventDef::NewBookPrepare_AddTheCharacter>(
        WhileOpen(), [this](const RoleData::NovelCharacterData& character) { OnCharacterMade(character); });

    uploadBookNameText.SetFilter(WhileOpen(), [](const std::string& text, char32_t added) {
        if (BookPlan::HasRoomForName(text, added)) return true;
        Tongzhi::S->CreatTongzhi("小说名字最多十七字");
        return false;
    });
    DrawBookName();
    // -1 clears the tick and the index but leaves the name just drawn in place.
    OnChooseXuZuo(-1);

    // This part of the record is written on opening; the cast joins it in Confirm. The novel's row
    // is stored as JSON because NovelText::NovelOf reads it back from the record, and an id of 0
    // or an empty JSON tells that function there is no novel.
    RoleData::ThemeNovelData& novel = *Books().mutable_curthemenoveldata();
    novel.set_id(RoleDataModel::Instance().SetId());
    novel.set_themenovelid(curNovelSetting ? CommonUtil::ToInt32(curNovelSetting->id) : 0);
    novel.set_themenovelsettingjson(curNovelSetting ? TableRow::ToJson(*curNovelSetting) : "");
    novel.set_decodejsonversion(Prefs::GetString(DataTable::novelDecodeVersionKey));
    BuildReadyMadeRows();
    Guide::S->GuideCharge(GuideId::NameTheBook);

    AddBtnListener(btn_rdmBookName, [this] { DrawBookName(); });
    AddBtnListener(btn_xuZuo, [this] { OpenSequels(); });
    AddBtnListener(btn_thanksTip, [this] { OpenThanks(); });
    AddBtnListener(btn_editModeSwither, [this] { SwitchOutlineMode(!isEditMode); });
    AddBtnListener(btn_mode_selfCust, [this] { AskSwitchCustMode(true); });
    AddBtnListener(btn_mode_systemCust, [this] { AskSwitchCustMode(false); });
    AddBtnListener(btn_addNewSelfCharacters, [this] { AddSelfMadeCharacter(); });
    AddBtnListener(btn_confirmUpload, [this] { Confirm(); });
    input_des.Set("", false);
    SetMode(false);
    scroll_characters.SetProgress(0);
}

// The rows were opened on this cast, so they are closed before it is emptied.
void NewBookPreparePanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_systemGrid);
    PanelMgr::Instance().CloseAllSingle(trans_selfGrid);
    cast.Clear();
    curNovelSetting.reset();
    xuZuoIndex = -1;
    selfCustAllCharacters = isEditMode = false;
}

void NewBookPreparePanel::DrawBookName() {
    EventCenter::Call<EventDef::AccomplishNewGuideBySteps>(NewGuideIdType::ChooseBookName);
    uploadBookNameText.Set(RoleManager::Instance().RandomBookName(typeId), false);
}

// Each row gets the cast and a character's id, not the character itself. The outline is drawn last
// because it needs the finished cast.
void NewBookPreparePanel::BuildReadyMadeRows() {
    if (curNovelSetting) cast.BuildReadyMade(*curNovelSetting);
    for (const RoleData::NovelCharacterData& character : cast.ReadyMade()) {
        auto* row = PanelMgr::Instance().OpenSingle<NovelCharacterEditSingleView>(trans_systemGrid, cast,
                                                                                  character.id(), false, trans_hint);
        if (row) row->node.SetName(character.isleader() ? kLeaderRowName : kRowName);
    }
    RefreshOutline();
}

// Covers both grids, the hidden one included, so that switching modes does not bring up stale
// rows. Children without the row component are skipped.
void NewBookPreparePanel::RefreshRows() const {
    for (const Node& grid : {trans_systemGrid, trans_selfGrid}) {
        for (const Node& row : grid.Children()) {
            if (auto* view = row.Get<NovelCharacterEditSingleView>()) view->Refresh();
        }
    }
}

std::string NewBookPreparePanel::DefaultOutline() const {
    if (!curNovelSetting) return "";
    return UIUtil::ThemeNovelContentFilter(curNovelSetting->characterOutline, cast.ReadyMade());
}

void NewBookPreparePanel::RefreshOutline() const {
    txt_defaultDes.Set(selfCustAllCharacters ? BookPlan::kLazyOutline : DefaultOutline());
}

// Going back to the ready-made cast needs no question. Going to the self-made one asks first,
// unless the player has turned the reminder off; the mode then changes in the callback, so nothing
// has switched yet when this returns.
void NewBookPreparePanel::AskSwitchCustMode(bool toSelfMade) {
    EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::ChooseBookName);
    if (!toSelfMade) return SetMode(false);
    if (RoleDataModel::Instance().GetPublicData().publicsetting().dontmentiononselfcustnovelmode()) {
        return SetMode(true);
    }
    PanelMgr::Instance().OpenToggleHintPanel(trans_hint,
                                             "自定义角色可以自由增减角色数量和细节，但没有匹配的小说内容生成。",
                                             WhileOpen().Guard([this] { SetMode(true); }), {},
                                             ToggleParam::OnSelfCustNovelCharacterModeMention, "下次点击不再提醒");
}

// Switches what is shown and leaves both casts untouched, so characters made by the player are
// still there after a visit to the other mode.
void NewBookPreparePanel::SetMode(bool selfMade) {
    // Has to be set before SwitchOutlineMode, which refuses to close the editor while this flag is
    // true. Set later, a return to the ready-made cast would be turned down and leave the editor
    // open.
    selfCustAllCharacters = selfMade;
    trans_systemGrid.SetActive(!selfMade);
    trans_selfGrid.SetActive(selfMade);
    btn_addNewSelfCharacters.SetActive(selfMade);
    btn_mode_selfCust.SetActive(!selfMade);
    btn_mode_systemCust.SetActive(selfMade);
    btn_thanksTip.SetActive(!selfMade);
    SwitchOutlineMode(selfMade);
    RefreshOutline();
    scroll_characters.SetProgress(0);
}

// A self-made cast has no default outline to fall back on, so closing the editor is refused in
// that mode. Closing only hides the field: typed text stays in it and shows again when the editor
// reopens.
void NewBookPreparePanel::SwitchOutlineMode(bool open) {
    if (!open && selfCustAllCharacters)
        return PanelMgr::Instance().OpenFloatWindow("自定义角色模式下，无法使用默认大纲哦~");
    isEditMode = open;
    input_des.SetActive(open);
    obj_defaultDes.SetActive(!open);
    btn_editModeSwither.SetText(open ? "用默认大纲" : "自己写大纲");
    btn_editModeSwither.SetFlag("grey", selfCustAllCharacters);
}

void NewBookPreparePanel::AddSelfMadeCharacter() {
    if (const auto refusal = cast.AddRefusal()) return PanelMgr::Instance().OpenFloatWindow(*refusal);
    // The last argument is true when the list is still empty, that is, for the first character.
    // The finished character comes back through the AddTheCharacter event to OnCharacterMade.
    PanelMgr::Instance().OpenPanel<NovelSelfCustCharacterPanel>(trans_hint, cast.NewSelfMade(),
                                                                cast.SelfMade().empty());
}

void NewBookPreparePanel::OnCharacterMade(const RoleData::NovelCharacterData& character) {
    cast.AddSelfMade(character);
    RebuildSelfMadeRows();
}

void NewBookPreparePanel::OnCharacterDeleted(const RoleData::NovelCharacterData& character) {
    cast.RemoveSelfMade(character.id());
    RebuildSelfMadeRows();
}

// The rows follow the cast's order, the leader first.
void NewBookPreparePanel::RebuildSelfMadeRows() {
    // Rebuilding from an empty grid keeps rows from doubling and lets their order change with the
    // cast's.
    PanelMgr::Instance().CloseAllSingle(trans_selfGrid);
    for (const RoleData::NovelCharacterData& character : cast.SelfMade()) {
        auto* row = PanelMgr::Instance().OpenSingle<NovelCharacterEditSingleView>(trans_selfGrid, cast, character.id(),
                                                                                  true, trans_hint);
        if (row) row->node.SetName(character.isleader() ? kLeaderRowName : kRowName);
    }
}

// Any position outside the finished books counts as no choice and is stored as -1: with 3 finished
// books, 0 to 2 are valid and 3 is not. A valid choice replaces whatever name is in the field.
void NewBookPreparePanel::OnChooseXuZuo(int index) {
    xuZuoIndex = index;
    const auto& books = Books().finishbookdatalist();
    const bool chosen = index >= 0 && index < books.size();
    img_xuZuoCheck.SetActive(chosen);
    if (!chosen) {
        xuZuoIndex = -1;
        return;
    }
    uploadBookNameText.Set(BookPlan::SequelName(books.Get(index)), false);
}

void NewBookPreparePanel::OpenSequels() {
    PanelMgr::Instance().OpenPanel<XuZuoPanel>(trans_hint, typeId,
                                               WhileOpen().Guard([this](int index) { OnChooseXuZuo(index); }));
}

void NewBookPreparePanel::OpenThanks() {
    // The writer's name alone decides whether there is anything to thank; the reference fields are
    // passed on as they are.
    if (!curNovelSetting || curNovelSetting->writerName.empty()) {
        return PanelMgr::Instance().OpenFloatWindow("当前小说鸣谢内容为空");
    }
    PanelMgr::Instance().OpenPanel<NovelThanksToPanel>(trans_hint, curNovelSetting->writerName,
                                                       curNovelSetting->referenceBook, curNovelSetting->referenceUrl,
                                                       curNovelSetting->referenceType);
}

// The checks run in order and the first refusal ends the call, so a refused plan leaves the book
// data unchanged and the panel open.
void NewBookPreparePanel::Confirm() {
    if (const auto refusal = BookPlan::SiteRefusal(BookNet::S->Num, BookNet::S->maxNetIndex)) {
        return PanelMgr::Instance().OpenFloatWindow(*refusal);
    }
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    if (const auto refusal = BookPlan::NameRefusal(uploadBookNameText.Get())) {
        return Tongzhi::S->CreatTongzhi(*refusal);
    }
    // Positions count from 1 so they can go straight into the message; a result of 0 or less means
    // no such name. The flag picks which of the two casts is checked.
    if (const int empty = cast.FirstEmptyName(selfCustAllCharacters); empty > 0) {
        return Tongzhi::S->CreatTongzhi(fmt::format("第{}个角色名字为空\n请重新输入", empty));
    }
    if (const int banned = cast.FirstBannedName(selfCustAllCharacters); banned > 0) {
        return Tongzhi::S->CreatTongzhi(fmt::format("第{}个角色名字包含敏感字\n请重新输入", banned));
    }
    // An empty list has no name to object to, so the two checks above cannot catch it.
    if (selfCustAllCharacters && cast.SelfMade().empty()) {
        return Tongzhi::S->CreatTongzhi("自定义模式下至少要有一名小说角色！");
    }
    // Cast and plan are read from this panel's own state, so both are written before Close.
    cast.CommitTo(*Books().mutable_curthemenoveldata(), selfCustAllCharacters);
    EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::ChooseBookName);
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    SavePlan();
    Close();
    WritingDesk::ShowBookTab(true);
    WritingDesk::ShowBookPage();
    Guide::S->GuideCharge(GuideId::FirstDraft);
}

// Text typed into an editor that was closed again does not count, since isEditMode is then false
// and the default outline is used.
void NewBookPreparePanel::SavePlan() {
    const std::string outline = BookPlan::Outline(isEditMode, input_des.Get(), selfCustAllCharacters, DefaultOutline());
    *Books().mutable_gousidata() = BookPlan::MakePlan(uploadBookNameText.Get(), xuZuoIndex, outline);
}
