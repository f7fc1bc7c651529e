/*
 * Checks what remains after a book is done: the list of finished books with its slot file and
 * viewer, the stored high scores, and the end scene. Finishing a serial adds a row to F_books,
 * saving writes the rows as JSON, and loading replaces the list with what the file holds. The
 * viewer reads the same shared list, so some tests fill it directly. High scores are a single text
 * with name!score@ for each entry.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "career/finished/FinshBook.h"
#include "career/finished/ScoreList.h"
#include "career/summary/E_Tv.h"
#include "engine/core/Files.h"
#include "flow/clock/Main.h"
#include "flow/loading/StartNew.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/SlotFolder.h"
#include "flow/saves/StateJson.h"
#include "playtest/Player.h"
#include "playtest/Process.h"
#include "playtest/Setups.h"
#include "rules/role/Role.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

// Entry 0 has the lowest score and entry i has 60 + i, so ten entries score 50, 61, 62 and so on
// up to 69. A shorter list is a prefix of a longer one, which lets the tests cut expected texts by
// length.
std::string Entries(int count, int lowest = 50) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "作者" + std::to_string(i) + "!" + std::to_string(i == 0 ? lowest : 60 + i) + "@";
    return text;
}

TEST(ScoreList, RecordsWholeNamesAndDropsOnlyToMakeRoom) {
    const std::string full = Entries(10);
    // In the full list, 作者3 at 100 costs 作者0 its place: entries 1 and 2 stay, the new score stands
    // where the old one was, and 4 to 9 follow. 作者0 at 55 is still the lowest and drops out
    // itself. A newcomer at 49 is below the lowest 50 and changes nothing, while 50 equals it and
    // gets in. The marks ! and @ are removed from names because they separate the entries.
    for (const auto& [stored, name, score, expected] :
         std::vector<std::tuple<std::string, std::string, int, std::string>>{
             {"", "甲", 5, "甲!5@"},
             {"墨小白!90@", "小白", 95, "墨小白!90@小白!95@"},  // A part of a name is another name.
             {"墨小白!90@", "墨小白", 80, "墨小白!90@"},
             {"墨小白!90@乙!7@", "墨小白", 99, "墨小白!99@乙!7@"},
             // Bettering one's own score in a full list still drops the lowest entry, even when that is the one.
             {full, "作者3", 100, Entries(3).substr(Entries(1).size()) + "作者3!100@" + full.substr(Entries(4).size())},
             {full, "作者0", 55, full.substr(Entries(1).size())},
             {Entries(9), "作者3", 100, Entries(3) + "作者3!100@" + Entries(9).substr(Entries(4).size())},
             {Entries(11), "新人", 100, Entries(11)},  // Only a list of exactly ten makes room.
             {full, "新人", 49, full},
             {full, "新人", 50, full.substr(Entries(1).size()) + "新人!50@"},  // The lowest is the first entry.
             {"甲!5@乙!5@", "丙", 1, "甲!5@乙!5@丙!1@"},
             {"a!1@", "b!@c", 2, "a!1@bc!2@"},
         }) {
        EXPECT_EQ(ScoreList::Record(stored, {name, score}), expected) << stored << " + " << name;
    }
    // Of equal lowest scores in a full list, the later one goes.
    const std::string tied = Entries(10, 61);
    // Entries 0 and 1 both have 61. Entry 1 goes, and the newcomer, equal to the lowest, is added
    // at the end.
    EXPECT_EQ(ScoreList::Record(tied, {"新人", 61}), "作者0!61@" + tied.substr(Entries(2, 61).size()) + "新人!61@");

    const std::vector<HigestScoer> parsed = ScoreList::Parse("甲!12@乙!x@");
    ASSERT_EQ(parsed.size(), 2U);
    EXPECT_EQ(parsed[0].Name, "甲");
    EXPECT_EQ(parsed[0].Scoer, 12);
    EXPECT_EQ(parsed[1].Scoer, 0);
}

TEST(FinishedBooks, TheFileIsAsciiAndReadsBackAsWritten) {
    const std::vector<FinshedBooks> rows{{.Name = "长夜行舟",
                                          .Money = 123'456'789'012,
                                          .Dingyue = "3200",
                                          .Zishu = "62.0万",
                                          .Chuban = 0,
                                          .Piaofang = 9,
                                          .Award = 2,
                                          .Scoer = "8.5",
                                          .Type = std::nullopt,
                                          .Theme = "校园",
                                          .Qianyue = 2,
                                          .Shangjia = 1},
                                         {.Name = "Plain", .Scoer = "无评分"}};
    const std::string text = StateJson::Write(rows);
    // The bytes of a Chinese character in UTF-8 fall outside this range whether char is signed or
    // not, so unescaped text would fail. The last character is not checked.
    EXPECT_TRUE(std::ranges::all_of(text.substr(0, text.size() - 1), [](char c) { return c >= 0x20 && c <= 0x7E; }));
    EXPECT_THAT(text, testing::HasSubstr(R"("Name":"\u957F\u591C\u884C\u821F")"));
    const auto read = FinshBook::ReadList(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2U);
    EXPECT_EQ((*read)[0].Name, "长夜行舟");
    EXPECT_EQ((*read)[0].Money, 123'456'789'012);
    EXPECT_EQ((*read)[0].Type, std::nullopt);
    EXPECT_EQ((*read)[0].Theme, "校园");
    EXPECT_EQ((*read)[1].Scoer, "无评分");
    // Empty text, an object, a list of numbers and a list cut short each give no value at all, not
    // a partial list.
    for (const char* broken : {"", "{}", "[1]", "[{\"Name\":"}) EXPECT_FALSE(FinshBook::ReadList(broken)) << broken;
}

// The continuing test runs this through Process::RunApart and then reads slot 0. Incomes and Jiang
// are set before FinishBook because the row is filled from them: print income goes to Chuban, film
// income to Piaofang and Jiang to Award.
void FinishABookAndSave() {
    TheUpdateingBookItem& serial = Setups::StartSerial({.name = "长夜行舟"});
    serial.Shourus[IncomeSlot::kPrint] = 12'000;
    serial.Shourus[IncomeSlot::kMovie] = 350'000;
    serial.Jiang = 2;
    Setups::FinishBook();
    ASSERT_EQ(FinshBook::S->F_books.size(), 1U);
    // The list keeps what the book earned, as the viewer shows it.
    const FinshedBooks& row = FinshBook::S->F_books[0];
    EXPECT_EQ(row.Chuban, 12'000);
    EXPECT_EQ(row.Piaofang, 350'000);
    EXPECT_EQ(row.Award, 2);
    ArchiveMgr::S->QuitAndSave();
    Player::Wait(0.1F);
}

TEST(FinishedBooks, ContinuingASlotBringsItsListBackAndTheNextSaveKeepsIt) {
    ASSERT_TRUE(Process::RunApart(FinishABookAndSave));
    const std::string file = PathConstant::GetFileSavePathByIndex(0, SlotFolder::finishedFile);
    Setups::Launch();
    StartNew::S->GoaheadGame();
    Player::Wait(0.2F);
    ASSERT_EQ(FinshBook::S->F_books.size(), 1U);
    EXPECT_EQ(FinshBook::S->F_books[0].Name, "长夜行舟");
    // Saving right after loading shows that the loaded rows are written back and not replaced by
    // an empty list.
    ASSERT_TRUE(ArchiveMgr::S->SaveArchive(0, "测试", true));
    EXPECT_EQ(FinshBook::ReadList(*Files::Read(file))->size(), 1U);

    for (const char* damaged : {"not json", "{\"Name\":1}"}) {
        Files::Write(file, damaged);
        FinshBook::S->LoadFinshList(PathConstant::GetArchiveSavePath(0));
        EXPECT_TRUE(FinshBook::S->F_books.empty()) << damaged;
    }
    Files::Remove(file);
    // A row that is not from this slot is put in first, so an empty list afterwards proves that
    // loading clears it even without a file.
    FinshBook::S->F_books.push_back({.Name = "别的存档的书"});
    FinshBook::S->LoadFinshList(PathConstant::GetArchiveSavePath(0));
    EXPECT_TRUE(FinshBook::S->F_books.empty());
}

TEST(FinishedBooks, TheViewerShowsEachRowAndWrapsAround) {
    Setups::StartRole();
    TheUpdateingBookItem unscored;
    unscored.Name = "未评之书";
    const FinshedBooks row = FinshBook::RowOf(unscored);
    EXPECT_EQ(row.Scoer, "无评分");
    // The viewer opens on the last row, hence 2/2, and next wraps around to the first. 12000
    // copies show as 1.2万册, while the first row, which earned nothing, shows 未出版 and 未上映.
    FinshBook::S->F_books = {row, {.Name = "第二本", .Chuban = 12000, .Piaofang = 350000, .Scoer = "9.1"}};

    FinshBook::S->Creat();
    Player::Wait(0.3F);
    Player::Expect("第二本");
    Player::Expect("1.2万册");
    Player::Expect("2/2");
    Player::Tap("btn_next");
    Player::Expect("未评之书");
    for (const char* text : {"无评分", "未出版", "未上映", "1/2"}) Player::Expect(text);
    Player::Tap("btn_last");
    Player::Expect("第二本");
    Player::Tap("btn_close");
    EXPECT_FALSE(Scene::Find("FinishBook(Clone)"));

    FinshBook::S->F_books.clear();
    FinshBook::S->Creat();
    Player::Until("没有完成的作品");
    EXPECT_FALSE(Scene::Find("FinishBook(Clone)"));
}

// The visible texts that contain `part`.
int TextsWith(const std::string& part) {
    const nlohmann::json texts = nlohmann::json::parse(Player::Dump()).at("texts");
    return static_cast<int>(std::ranges::count_if(
        texts, [&](const nlohmann::json& text) { return text.get<std::string>().find(part) != std::string::npos; }));
}

TEST(FinishedBooks, AFinishedBookKeepsItsTypeAndThemeAndAnOlderRowShowsNone) {
    Setups::StartSerial({.type = 0, .theme = 10001});
    Setups::FinishBook();
    ASSERT_EQ(FinshBook::S->F_books.size(), 1U);
    EXPECT_EQ(FinshBook::S->F_books[0].Type, "古代");
    EXPECT_EQ(FinshBook::S->F_books[0].Theme, "校园");
    ASSERT_TRUE(ArchiveMgr::S->SaveArchive(0, "测试", true));
    const std::string file = *Files::Read(PathConstant::GetFileSavePathByIndex(0, SlotFolder::finishedFile));
    EXPECT_THAT(file, testing::HasSubstr(R"("Type":"\u53E4\u4EE3","Theme":"\u6821\u56ED")"));

    // A row from a file written before books kept the two.
    const auto older = FinshBook::ReadList(R"([{"Name":"旧书","Dingyue":"1593","Type":null,"Theme":null}])");
    // Four keys are enough for a row to be read. Since it is pushed last, the viewer opens on it,
    // and next wraps around to the book that was just finished.
    ASSERT_TRUE(older);
    FinshBook::S->F_books.push_back(older->at(0));
    FinshBook::S->Creat();
    Player::Wait(0.3F);
    const Text line(Scene::Find("Booklist/BooklistTypeTheme"));
    Player::Expect("旧书");
    EXPECT_EQ(line.Get(), "");
    Player::Expect("订阅:1593");
    EXPECT_EQ(TextsWith("订阅"), 1);
    Player::Tap("btn_next");
    Player::Expect("长夜行舟");
    EXPECT_EQ(line.Get(), "古代/校园");
    Player::Expect("古代/校园");
}

TEST(FinishedBooks, TheOldEndSceneShowsTheTotalsAndHandsBackToTheNotices) {
    Setups::StartRole();
    Role::Fans = 2'400'000;
    FinshBook::S->CreatEE();
    Player::Until("五年时间已经过去了");
    Setups::DismissNotices();
    Player::Until("五年成绩单");
    // Totals are picked by position: index 2 holds the 2400000 fans as 240.0万, and index 5 has no
    // work to name because no book was finished.
    EXPECT_EQ(E_Tv::Totals()[2], "240.0万");
    EXPECT_EQ(E_Tv::Totals()[5], "没有代表作");
    Player::Expect("墨小白");
    EXPECT_FALSE(Main::TimeFlow);
    Player::Wait(3);
    Player::Tap("谢幕");
    Player::Until("您的高分已经记录下来了。");
    // The closing notice still holds time after the button. The clock runs again once it is
    // dismissed and no block is left in the count.
    EXPECT_FALSE(Main::TimeFlow);
    Setups::DismissNotices();
    Player::Wait(0.1F);
    EXPECT_TRUE(Main::TimeFlow);
    EXPECT_EQ(PanelMgr::Instance().GetBlockTimeFlowCount(), 0);
}

}  // namespace
