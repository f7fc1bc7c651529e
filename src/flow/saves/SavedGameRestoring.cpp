/*
 * Puts a parsed game into the live scene by writing its values to the static fields and singletons
 * that the scripts keep. Person comes first, then the house if there is one, then at most one
 * book, either serial or draft. The singletons are used directly, so the scene's objects must
 * exist before this runs. House levels are held to what the data tables allow, while the person's
 * values are mostly taken as they are.
 */
#include <algorithm>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/mainscreen/MainPanel.h"
#include "flow/saves/SavedGame.h"
#include "home/activities/LightandStudy.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "rules/role/Role.h"
#include "shell/events/EventCenter.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/notices/MessageText.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/card/UploadingShow.h"
#include "writing/chooser/Book.h"
#include "writing/drafting/TheCreating.h"
#include "writing/hub/CreatBook.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

// Energy and inspiration come from the record instead.
void RestorePerson(const RoleSaves& person) {
    Role::Name = person.Name;
    Role::Fans = person.Fans;
    Role::skill = person.Skills;
    Role::Speed = person.Speed;
    Role::S->Age = person.Age;
    Role::S->HighestDingyue = person.Higest;
    Main::S->RestoreMoney(person.Money);
    Main::S->SetTime(person.Houre);
    Main::Day = person.Day;
    Main::Moon = person.Moon;
    EventMake::S->Days = person.Days;
    EventMake::S->Moon = person.Moons;
    Guide::S->Guides = person.Guides;
    // A list of another length is fitted to the table: missing entries are added with default
    // values, surplus ones dropped.
    Guide::S->Guides.resize(DataTable::GuideNameList().size());
    LightandStudy::S->Level = person.Level;
    auto& discovered = TheUpdatingBook::S->Celues;
    // Copies only as many entries as both sides have, so a shorter saved list leaves the scene's
    // remaining entries as they were.
    std::copy_n(person.Celus.begin(), std::min(person.Celus.size(), discovered.size()), discovered.begin());
}

// A stored level lies between the fresh scene's and what the house allows, which is the table's level plus `offset`.
void RestoreFurniture(int& level, int saved, const char* name, int offset) {
    const int cap =
        DataTable::GetCurMaxFurnitureLevelByFurnitureNameAndCurHouseLevel(name, HouseManage::S->HouseLevel) + offset;
    if (saved > cap) Log::Error("修正了{}等级！", name);
    // The fresh scene's level is the floor. With a fresh level of 1 and a cap of 4, a saved 7
    // becomes 4 and a saved 0 becomes 1. Only the first case is logged.
    level = std::max(level, std::min(saved, cap));
}

// An extra counts its deliveries, of which there is one for each level on sale.
int CapExtra(int saved, FurnitureType type) {
    // Rows with a negative level are not counted. With three rows left for the type, a saved 5
    // becomes 3.
    const auto onSale = std::ranges::count_if(DataTable::FurnitureList(), [type](const FurnitureSetting& row) {
        return FurnitureType{CommonUtil::ToInt32(row.type)} == type && CommonUtil::ToInt32(row.level) >= 0;
    });
    return std::min(saved, static_cast<int>(onSale));
}

void RestoreHouse(const HouseSaves& saved) {
    HouseManage& house = *HouseManage::S;
    // Must be set before the furniture, since RestoreFurniture looks up each cap by this level.
    house.HouseLevel = saved.HouseLevel;
    RestoreFurniture(house.DeskLevel, saved.DeskLevel, "Pad", 1);
    RestoreFurniture(house.BedLevel, saved.BedLevel, "Bed", 1);
    RestoreFurniture(house.BookCase, saved.BookcaseLevel, "Bookcase", 3);
    RestoreFurniture(house.AirControl, saved.AircontrolLevel, "Air", 4);
    RestoreFurniture(house.TVlevel, saved.TVLevel, "TV", 4);
    house.WorkTimeNoticeControl = CapExtra(saved.WorkTimeNoticeControl, FurnitureType::WorkTimeNotice);
    house.FansLetterBoxControl = CapExtra(saved.FansLetterBoxControl, FurnitureType::FansLetterBox);
    house.PatControl = CapExtra(saved.PatControl, FurnitureType::Pat);
    house.RewardShowBoxControl = CapExtra(saved.RewardShowBoxControl, FurnitureType::RewardShowBox);

    constexpr int levelsBetweenHouses = 2;
    LevelUp& work = *LevelUp::S;
    work.HouseJindu = saved.HouseJindu;
    work.JiajuJindu = saved.JiajuJindu;
    work.JiajuUPlist = saved.Up;
    work.JiajuUp = saved.JL;
    // The saved flag holds only while the table still has a house two levels up: a saved level of
    // 3 needs a row for level 5. Otherwise it is cleared and the maximum below is left alone.
    work.HouseLevel = saved.HL && DataTable::FindHouseSettingByLevel(saved.HouseLevel + levelsBetweenHouses);
    if (work.HouseLevel) work.HouseMaxJindu = work.GetHouseMaxJindu();
}

void ShowBookTab() {
    CreatBook::IsWriting = true;
    MainPanel::S->btn_bookTag.SetActive(true);
}

void RestoreDraft(const CaogaoSaves& saved) {
    TheCreating& draft = *TheCreating::S;
    std::ranges::copy(saved.NowNum, draft.TheCreatNum.begin());
    draft.TheEndNum = saved.EndNum;
    // Saved progress never exceeds the total writing time.
    draft.PPS = std::min(saved.Process, draft.daGaoWriteTotalTime);
    draft.ThemeName(saved.TTt);
    draft.TypeName(saved.TTa);
    TheCreating::Drafting = true;
    // The draft comes back open but paused; the event further down tells the listeners so.
    TheCreating::Working = false;

    Book::MakeDic();
    UploadingShow::S->HideUpload();
    draft.CreatType(true);
    draft.Creating(Book::TypeSprite(saved.TTa), Book::FitSprite(saved.TTt));
    draft.TheNum();
    draft.ProsessShow.SetActive(true);
    draft.ShowProgress();
    ShowBookTab();
    EventCenter::Call<EventDef::OnNovelPanelPauseWorking>();
    MessageText::S->CreatMessage("你正在创作新的书稿");
}

// Its card needs the records, so the start of the role shows it.
void RestoreSerial(TheUpdateingBookItem book) {
    if (CommonUtil::WithIllegalChars(book.Name)) {
        PanelMgr::Instance().OpenTipsHint("提示",
                                          "检测到您的小说名中包含非法字符，为了防止引起闪退，已重置您的小说名字。");
        // Changes only this function's own copy, so the SavedGame keeps the old name.
        book.Name = "小说名字";
    }
    // Read before the move on the next line empties the book.
    TheUpdatingBook::S->UserGoal = book.Users();
    TheUpdatingBook::S->UpdatingBook = std::move(book);
    TheUpdatingBook::Uploading = true;
    TheCreating::S->CreatType(false);
    ShowBookTab();
}

}  // namespace

void SavedGame::Restore() const {
    RestorePerson(person);
    if (house) RestoreHouse(*house);
    // A serial takes precedence: when both are present, the draft is not restored.
    if (serial) {
        RestoreSerial(*serial);
    } else if (draft) {
        RestoreDraft(*draft);
    }
}
