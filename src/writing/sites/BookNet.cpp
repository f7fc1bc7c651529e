/*
 * Runs the window in which a finished draft gets its site, and starts the serial from it. Creat
 * opens the window and stops the game clock, then shows the highest unlocked level. Paging shows
 * another level, and clicking a tab puts the site's id into NetSettingId, which CreatNewBook later
 * reads. CloseNet checks the level, turns the draft into a running book, clears the draft and
 * destroys the window. The draft in TheCreating and the book record are shared with the serial
 * code, so the order of steps in CloseNet matters.
 */
#include "writing/sites/BookNet.h"

#include <fmt/ranges.h>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/phone/CellPhonePanel.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "records/RoleInfo.pb.h"
#include "rewards/items/ItemManager.h"
#include "rewards/statistics/AchievementManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/audio/AuditionManage.h"
#include "shell/display/UIUtil.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/helpers/TextFillers.h"
#include "shell/notices/MessageText.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/redpoints/RedPointManager.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "writing/card/UploadingShow.h"
#include "writing/chooser/Book.h"
#include "writing/chooser/Bookmanerge.h"
#include "writing/drafting/TheCreating.h"
#include "writing/hub/CloseCreat.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/serial/WritingDesk.h"

REGISTER_COMPONENT(BookNet);

using CommonUtil::ToInt32;
using WritingDesk::Books;

namespace {

int DraftedType() {
    return TheCreating::S->TTN[TheCreating::kType];
}

int DraftedTheme() {
    return TheCreating::S->TTN[TheCreating::kTheme];
}

// The fans decide the title, and the title's row names the highest site level it unlocks.
int HighestUnlockedLevel() {
    const int title = RoleManager::Instance().GetRoleTitleSettingIndex(Arithmetic::Truncate64(Role::Fans));
    return ToInt32(DataTable::RoleTitleList().at(title).unlockNetIndex);
}

std::string Admission(const BookNetSetting& site) {
    const auto title = DataTable::RoleTitleDic().find(ToInt32(site.requiredRoleTitleId));
    // A site whose title id is not in the table gets an empty admission line.
    if (title == DataTable::RoleTitleDic().end()) return {};
    return fmt::format("{}（粉丝量>{}）的作者可入驻", title->second->title, title->second->fans);
}

// The player's own words, or else what can be said without them.
std::string Description(const RoleData::GouSiData& plan) {
    if (!plan.bookdes().empty()) return plan.bookdes();
    const RoleData::ThemeNovelData& novel = Books().curthemenoveldata();
    // A theme novel of the player's own gets a fixed line instead of an outline from the table.
    if (novel.isselfcust()) return "这位作者很懒，什么内容都没有留下。";
    const ThemeNovelSetting* row = DataTable::GetThemeNovelByThemeId(DraftedTheme());
    // This needs the theme still in the draft. With no row for it, or a novel id of 0, the
    // description is empty.
    return row && novel.themenovelid() != 0 ? UIUtil::ThemeNovelContentFilter(row->characterOutline, novel) : "";
}

void OnSiteButton() {
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::UploadBookNet);
}

}  // namespace

void BookNet::Awake() {
    S = this;
}

void BookNet::Creat() {
    // A second call while the window is open does nothing, so there is one window at a time.
    if (U_load) return;
    U_load = Node::Instantiate(kTemplate, Scene::Find("Event2"));
    UIUtil::SetThePostion(U_load);
    UIUtil::PanelScale(U_load.Require("UploadBack"));
    // The clock stands still while the player chooses; CloseNet starts it again once the upload is
    // accepted.
    Main::TimeFlow = false;

    ShowDraftedPair();
    Guide::S->GuideCharge(GuideId::UploadingAdvise);
    BindButtons();
    // This must be known before the level is shown, because ShowGroupNetByLevel compares against
    // it to set the locked flag.
    maxNetIndex = HighestUnlockedLevel();
    ShowGroupNetByLevel(maxNetIndex);
    // The hint about changing sites comes only when there is more than the lowest level to choose
    // from.
    if (maxNetIndex > 0) Guide::S->GuideCharge(GuideId::ChangeBookNet);
}

void BookNet::BindButtons() {
    const auto bind = [this](const char* name, Action action) {
        Button(U_load.Require(name)).OnClick(U_load, std::move(action));
    };
    bind("NextNet1", CloseCreat::NextBookNet);
    bind("LastNet1", CloseCreat::LastBookNet);
    // This is CloseCreat's CloseNet. The member of the same name, behind UploadTo, is the one that
    // starts the serial.
    bind("btn_close", CloseCreat::CloseNet);
    // The site id is read at the click, so the page opened is that of the site shown then.
    bind("HomePageBtn", [this] {
        OnSiteButton();
        PanelMgr::Instance().OpenPanel<CellPhonePanel>(PanelParentType::None, CellPhoneOpenType::MoonCardRank,
                                                       std::to_string(NetSettingId));
    });
    bind("UploadTo", [this] {
        OnSiteButton();
        CloseNet();
    });
}

void BookNet::SetText(const char* name, const std::string& text) const {
    Text(U_load.Require(name)).Set(text);
}

void BookNet::ShowDraftedPair() {
    const FitSetting* theme = DataTable::FindFitSetting(DraftedTheme());
    SetText("txt_bookTypeAndFit",
            fmt::format("当前小说类型：\n{}·{}", ItemManager::Instance().GetBookTypeNameByIndex(DraftedType()),
                        theme ? theme->themeName : ""));
    Image(U_load.Require("img_bookType")).SetSprite(Book::TypeSprite(DraftedType()));
    Image(U_load.Require("img_bookTheme")).SetSprite(Book::FitSprite(DraftedTheme()));
}

void BookNet::ChangeNet(bool next) {
    if (!U_load) return;
    EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::ChangeBookNet);
    // Levels count from 0, so their number is the highest one plus 1.
    const int levels = DataTable::GetMaxNetLevel() + 1;
    // Going back adds levels - 1 instead of subtracting 1, which keeps the remainder from being
    // negative. With 5 levels, back from 0 gives 4 % 5 = 4, and next from 4 gives 5 % 5 = 0.
    ShowGroupNetByLevel((Num + (next ? 1 : levels - 1)) % levels);
}

// A level above maxNetIndex can be looked at but is flagged as locked, and CloseNet refuses it.
void BookNet::ShowGroupNetByLevel(int level) {
    Num = level;
    SetText("BookNetNameTitle", UIUtil::ChangeArabicToChinese(level + 1) + "级网站");
    U_load.SetFlag("locked", level > maxNetIndex);

    const DataTable::Rows<BookNetSetting> sites = DataTable::FindNetListByLevel(level);
    const std::vector<Node> tabs = U_load.Require("btnGroup").Children();
    Button preferred;
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        const Button tab = tabs[index];
        // The same tab nodes serve every level, so the old listener must go first, or one click
        // would also show a site of the level seen before.
        tab.RemoveAllListeners();
        tab.SetActive(index < sites.size());
        if (index >= sites.size()) continue;

        const BookNetSetting* site = sites[index];
        tab.SetText(site->name);
        // The tabs are captured by copy, since the local list is gone by the time of a click.
        tab.OnClick(U_load, [this, tabs, tab, site] {
            for (const Button other : tabs) other.SetSelected(other == tab);
            ShowNetContent(*site);
        });
        // The first site is the fallback, and a later one replaces it if the last serial ran
        // there.
        if (index == 0 || ToInt32(site->id) == Books().maxnetsettingid()) preferred = tab;
    }
    // The click is made in code so that the selection, the texts and NetSettingId are set by the
    // same path as a player's click.
    preferred.Click();
}

// Besides filling the page, this makes the site the chosen one: an upload goes to whichever site
// was shown last.
void BookNet::ShowNetContent(const BookNetSetting& site) {
    NetSettingId = ToInt32(site.id);
    Image(U_load.Require("img_site")).SetSprite("CellPhone/" + site.iconName);
    SetText("txt_siteName", site.name);
    // Whole units of ten thousand are shown and the rest is dropped, so 25000 readers appear as
    // 2万.
    SetText("Users", fmt::format("{}万", ToInt32(site.users) / 10000));
    SetText("wordAndmoney", site.words + "字/章  ");
    SetText("BookNetDes", site.des);
    SetText("jianyi", "建议四项写作能力达到" + site.jianyi);
    SetText("txt_admission", Admission(site));
    SetText("txt_recommendType", RecommendedTypes(site, DraftedType()));
    SetText("txt_reward", site.rewardDes);
    U_load.Require("obj_reward").SetActive(!site.rewardDes.empty());
    Bookmanerge::DrawStars(GetNetSkillStarCount(NetSettingId), U_load.Require("grid_star"));
    InitRedPoint(site);
}

void BookNet::InitRedPoint(const BookNetSetting& site) {
    // No dot has the id 0, so a site without a task hides the badge.
    RedPointManager::Instance().SetRedPointUI(U_load.Require("NextNet1/redPoint"), RedPointType::ClickNextNet,
                                              ToInt32(site.taskId));
}

// Each entry is a type followed by its liking. A negative liking leaves that type out and marks
// the site as restricted. With likings of 2 for type 1 and -1 for type 3, only type 1 is listed;
// without a negative one the text says that all types are welcome. Entries with fewer than two
// numbers are skipped.
std::string BookNet::RecommendedTypes(const BookNetSetting& site, int ownTypeId) {
    const auto marked = [](const std::string& text) { return "<color=#2AA4AE>" + text + "</color>"; };
    std::vector<std::string> welcome;
    bool restricted = false;
    for (const std::vector<int>& liking : CommonUtil::SplitCfg(site.typePreference)) {
        if (liking.size() < 2) continue;
        if (liking[1] < 0) {
            restricted = true;
            continue;
        }
        const std::string name = ItemManager::Instance().GetBookTypeNameByIndex(liking[0]);
        welcome.push_back(liking[0] == ownTypeId ? marked(name) : name);
    }
    return restricted ? fmt::format("推荐类型:{}", fmt::join(welcome, "、")) : "推荐类型：" + marked("全类型");
}

void BookNet::CloseNet() {
    // The refusal comes before anything is changed, so the window stays open and the draft is
    // kept.
    if (Num > maxNetIndex) return Tongzhi::S->CreatTongzhi("名气等级与粉丝数不够~");

    // This is a copy, because the plan's fields are still read after the serial has started and
    // the record's own plan is cleared at the end.
    const RoleData::GouSiData plan = Books().gousidata();
    // Starting the serial takes the theme out of the draft.
    const std::string description = Description(plan);
    Main::TimeFlow = true;
    // The book is built in place inside UpdatingBook, so the reference used below is the running
    // serial itself.
    TheUpdateingBookItem& book = TheUpdatingBook::S->UpdatingBook.emplace();
    TheUpdatingBook::CreatNewBook(plan.bookname(), book);
    Books().set_bookdes(description);
    UploadingShow::S->CreatUpload(&book);
    WritingDesk::ShowBookPage();
    MessageText::S->CreatMessage(fmt::format("《{}》已经开始连载", book.Name));

    TheCreating::Drafting = false;
    RoleManager::Instance().SetXuZuoStatus(plan.xuzuoindex());
    AchievementManager::Instance().ChangeProcess(TaskType::UpLoadBookTimes);
    RoleManager::Instance().Honour(HonourType::StartLianZaiTime);
    WritingDesk::OfferNewBook(false);
    Books().clear_gousidata();
    // The window goes last, after the serial has taken what it needs; Creat can then open a new
    // one.
    U_load.Destroy();
}
