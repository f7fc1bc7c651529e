#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../FlowTest.h"
#include "career/EventScenes.h"
#include "career/movie/DirectorChoosePanel.h"
#include "flow/saves/SaveDigests.h"
#include "home/HomeSteps.h"
#include "playtest/Process.h"
#include "rules/manager/RoleManager.h"
#include "shell/events/EventCenter.h"
#include "shell/notices/EventMake.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

using namespace FlowTest;
using namespace SlotFolder;
using nlohmann::json;

namespace {

// What one save left on disk: the slot's files and the account file.
struct Save {
    Contents slot;
    std::string account;
};

Save ReadSave() {
    return {SlotFiles(0), Files::Read(PathConstant::GetPublicDataPath()).value_or("")};
}

// A record as protoc prints it, one line a field: "bookData.letterData[1].yinZhangIndex" to "-1".
using Fields = std::map<std::string, std::string>;

// Protoc writes the bytes of Chinese text as octal escapes.
std::string Unescaped(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        const auto digits = value.begin() + static_cast<std::ptrdiff_t>(i) + 1;
        const bool octal = value[i] == '\\' && i + 3 < value.size() &&
                           std::all_of(digits, digits + 3, [](char c) { return c >= '0' && c <= '7'; });
        if (octal) {
            text += static_cast<char>(std::stoi(value.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            text += value[i];
        }
    }
    return text;
}

Fields DecodeRecord(const std::string& message, const std::string& bytes) {
    const std::string input = Files::DataDir() + "/roundtrip-record";
    const std::string output = Files::DataDir() + "/roundtrip-text";
    EXPECT_TRUE(Files::Write(input, bytes));
    const std::string command = fmt::format(
        "'{}' -I '{}/src' --decode={} records/RoleInfo.proto records/PublicData.proto"
        " < '{}' > '{}'",
        INKYEARS_PROTOC, INKYEARS_SOURCE_DIR, message, input, output);
    EXPECT_EQ(std::system(command.c_str()), 0) << message;
    std::istringstream text(Files::Read(output).value_or(""));

    // Each name counts its occurrences under its parent, so that repeated fields get their place.
    struct Level {
        std::string path;
        std::map<std::string, int> seen;
    };
    std::vector<Level> levels{{}};
    const auto placed = [&levels](const std::string& name) {
        Level& parent = levels.back();
        const int place = parent.seen[name]++;
        const std::string field = parent.path.empty() ? name : parent.path + "." + name;
        return place == 0 ? field : fmt::format("{}[{}]", field, place);
    };
    Fields fields;
    for (std::string line; std::getline(text, line);) {
        line.erase(0, line.find_first_not_of(' '));
        if (line == "}") {
            levels.pop_back();
        } else if (line.ends_with(" {")) {
            levels.push_back({placed(line.substr(0, line.size() - 2)), {}});
            fields[levels.back().path] = "{}";
        } else if (const size_t colon = line.find(": "); colon != std::string::npos) {
            fields[placed(line.substr(0, colon))] = Unescaped(line.substr(colon + 2));
        }
    }
    return fields;
}

// The differences between two versions of a record or a JSON file, one a line, each naming its field.
std::vector<std::string> Differences(const Fields& before, const Fields& after) {
    std::vector<std::string> found;
    Fields all = before;
    all.insert(after.begin(), after.end());
    std::vector<std::string> onOneSide;  // A part that only one save holds is named alone, not field by field.
    for (const auto& [field, value] : all) {
        if (std::ranges::any_of(onOneSide, [&field](const std::string& part) { return field.starts_with(part + "."); }))
            continue;
        const auto was = before.find(field);
        const auto is = after.find(field);
        const std::string old = was == before.end() ? "(none)" : was->second;
        const std::string now = is == after.end() ? "(none)" : is->second;
        if (old == now) continue;
        found.push_back(fmt::format("{}: {} -> {}", field, old, now));
        if (was == before.end() || is == after.end()) onOneSide.push_back(field);
    }
    return found;
}

std::vector<std::string> JsonDifferences(const std::string& before, const std::string& after) {
    std::vector<std::string> found;
    const json was = json::parse(before, nullptr, false);
    const json is = json::parse(after, nullptr, false);
    for (const json& change : json::diff(was, is)) {
        const json::json_pointer at(change["path"].get<std::string>());
        found.push_back(fmt::format("{} {}: {} -> {}", change["op"].get<std::string>(), at.to_string(),
                                    was.contains(at) ? was[at].dump() : "(none)",
                                    change.contains("value") ? change["value"].dump() : "(none)"));
    }
    return found;
}

// The summary names the moment of the save; nothing else may tell the two saves apart.
void ExpectTheSame(const Save& first, const Save& second, const std::vector<std::string>& kept) {
    std::vector<std::string> differences;
    const auto add = [&differences](const std::string& file, const std::vector<std::string>& found) {
        for (const std::string& line : found) differences.push_back(file + " " + line);
    };
    std::set<std::string> names;
    for (const auto& [name, bytes] : first.slot) names.insert(name);
    for (const auto& [name, bytes] : second.slot) names.insert(name);
    for (const std::string& name : names) {
        const size_t before = differences.size();
        const auto was = first.slot.find(name);
        const auto is = second.slot.find(name);
        if (was == first.slot.end() || is == second.slot.end()) {
            differences.push_back(name + (was == first.slot.end() ? " written only the second time" : " left out"));
        } else if (name == recordFile) {
            add(name, Differences(DecodeRecord("RoleData.RoleInfo", was->second),
                                  DecodeRecord("RoleData.RoleInfo", is->second)));
        } else if (name == summaryFile) {
            // Its seal covers the moment too, and the digests the files, which are compared themselves.
            json summary = json::parse(is->second, nullptr, false);
            json first = json::parse(was->second, nullptr, false);
            summary["saveTime"] = first["saveTime"];
            for (const char* derived : {"seal", "files"}) {
                summary.erase(derived);
                first.erase(derived);
            }
            add(name, JsonDifferences(first.dump(), summary.dump()));
        } else {
            add(name, JsonDifferences(was->second, is->second));
        }
        if (was != first.slot.end() && is != second.slot.end() && name != summaryFile && was->second != is->second &&
            differences.size() == before) {
            differences.push_back(name + " differs in its bytes alone");
        }
    }
    const size_t before = differences.size();
    const auto accountRecord = [](const Save& save) {
        return std::string(SaveDigests::OpenAccount(save.account).record);
    };
    add("PublicData", Differences(DecodeRecord("RoleData.PublicData", accountRecord(first)),
                                  DecodeRecord("RoleData.PublicData", accountRecord(second))));
    if (differences.size() == before && first.account != second.account) {
        differences.push_back("PublicData differs in its bytes alone");
    }
    std::erase_if(differences, [&kept](const std::string& line) { return std::ranges::count(kept, line) > 0; });
    constexpr size_t shownAtMost = 40;
    std::string listed;
    for (size_t i = 0; i < differences.size() && i < shownAtMost; ++i) listed += "\n  " + differences[i];
    if (differences.size() > shownAtMost) listed += fmt::format("\n  and {} more", differences.size() - shownAtMost);
    EXPECT_TRUE(differences.empty()) << "the second save differs from the first:" << listed;
}

struct MidGame {
    const char* name;  // Also the test's name.
    void (*reach)();
    // What continuing changes by the rules, as the differences are listed.
    std::vector<std::string> kept{};
};

// The first load in a house above the first notes the poster's statistic, once.
const std::vector<std::string> kFirstLoadInABiggerHouse{
    "RoleDataModel achievementData.ifFirstGotNoPropaganda: (none) -> true",
    "PublicData publicAchievement.achievementData.ifFirstGotNoPropaganda: (none) -> true"};

void PrintTo(const MidGame& state, std::ostream* out) {
    *out << state.name;
}

// Mid-chapter, with a strategy of three more chapters in force.
void SerialWithAStrategy() {
    Setups::StartSerial();
    Setups::WriteChapters(2);
    Setups::DismissNotices();
    RoleData::BookData& books = *Record().mutable_bookdata();
    books.set_strategyid(10001);
    books.add_strategyidlist(static_cast<int>(StrategyFunctionType::MoYu));
    books.set_remaincelvechapter(3);
    TheUpdatingBook::S->TypeList = {StrategyFunctionType::MoYu};
    TheUpdatingBook::S->CreatConfirm();
    TheUpdatingBook::Running()->NowZiShu = 700;
    Setups::PassHours(1);
}

// The chapter's pay has come in, and the question whether to write on stops time.
void AChapterJustEnded() {
    SerialWithAStrategy();
    TheUpdateingBookItem& book = *TheUpdatingBook::Running();
    const int chapter = book.Chapter;
    book.NowZiShu = TheUpdatingBook::S->Zishu.at(Record().bookdata().curnetsettingid()) - 10;
    Player::WaitUntil([&] { return book.Chapter > chapter; }, "the chapter to end", 10);
    Player::Step();
}

// The air conditioner raises the energy cap to 120, and the writer stands at it.
void AirConditionerAbove100() {
    Setups::StartRole();
    HomeSteps::LiveIn(3);
    HouseManage::S->AirControl = 4;
    RoleManager::Instance().GetMaxEnergyLimit();
    Role::SetEnegy(120);
}

// A treasure raises both caps, and the writer stands above what they would be without it.
void TreasuresAboveTheCaps() {
    Setups::StartRole();
    RoleData::TreasureData& treasure =
        *RoleDataModel::Instance().GetPublicData().mutable_treasuremodel()->add_treasures();
    treasure.set_settingid(10001);
    for (const auto& [type, value] :
         {std::pair{GoldFingerEffectType::MaximumStrength, 30}, std::pair{GoldFingerEffectType::MaximumLight, 60}}) {
        RoleData::TreasureEffectData& effect = *treasure.add_baseeffects();
        effect.set_effecttype(static_cast<int>(type));
        effect.set_effectval(value);
    }
    RoleManager::Instance().OnPublicDataLoaded();
    RoleManager::Instance().GetMaxEnergyLimit();
    Role::SetEnegy(125);
    Role::SetLight(240);
    ASSERT_EQ(Role::Enegy(), 125);
    ASSERT_EQ(Role::Light(), 240);
}

// A television adds to each hour of rest, and the writer is well below the cap.
void TvAndATiredWriter() {
    Setups::StartRole();
    HomeSteps::LiveIn(3);
    HouseManage::S->TVlevel = 4;
    Setups::PassHours(5);
    Role::SetEnegy(50);
}

// The film's premiere comes at midnight while a chapter is being written, and its notice is on screen.
void FilmShowing() {
    TheUpdateingBookItem& book = Setups::StartSerial({.siteLevel = 1});
    Setups::WriteChapters(3);
    Setups::DismissNotices();
    Main::SetMoney(1'000'000);
    book.Sign5 = SignStage::kSigned;
    PanelMgr::Instance().OpenPanel<DirectorChoosePanel>(PanelParentType::None);
    Player::Wait(0.5F);
    Player::Tap("郝凑合");
    Player::Tap("btn_confirm");
    Player::Tap("btn_ok");

    while (Main::TimeShow() != 0) Setups::PassHours(1);
    TheUpdatingBook::S->CreatConfirm();
    book.NowZiShu = 700;
    EventMake::S->Days[EventMake::premiereDate] = Main::Day;
    EventMake::S->Moon[EventMake::premiereDate] = Main::Moon;
    EventMake::S->Bevent[EventIndex::moviePremiere] = true;
    Player::WaitUntil(
        [] {
            if (EventScenes::SceneIsUp()) return true;
            if (EventMake::S->IsOnScreen()) EventMake::S->TongzhiPre->Clseo();
            return false;
        },
        "the premiere");
    Player::Wait(3);
    Player::Tap("散场");
    Player::Tap("散场");
    Player::Until("改编的电影已经上映了");
    ASSERT_EQ(book.Sign5, SignStage::kShowing);
}

// The villa, bought on a loan.
void Loan() {
    using namespace HomeSteps;
    Setups::StartRole({.money = 40'000'000});
    LiveIn(7);
    Inspect("tab_house", "观景别墅");
    Confirm("btn_loanBuy", "确定要支付32000000元首付购买房屋吗？");
    LeaveShop();
}

// A finished book, which a save writes after the rest of the record.
void FinishedBook() {
    Setups::StartSerial();
    Setups::FinishBook();
    ASSERT_EQ(Record().bookdata().finishbookdatalist_size(), 1);
}

constexpr int kCat = 10001;

// Charged, its bubble not yet shown.
void PendingEncounter() {
    Setups::StartRole();
    RoleManager::Instance().ChargeRdmEncounterByRate(100, EncounterType::Study, false);
    ASSERT_NE(Record().curactivitydata().rdmencounterid(), 0);
}

// Its bubble has been on screen: a load lets it go rather than offer it again.
void AnEncounterOnOffer() {
    Setups::StartRole();
    Record().mutable_curactivitydata()->set_rdmencounterid(kCat);
    EventCenter::Call<EventDef::OnRdmEncounterBtnShowOrHide>(true);
    Player::Wait(1);
}

const MidGame kStates[] = {
    {"NewRole", [] { Setups::StartRole(); }},
    {"ADraft",
     [] {
         Setups::StartDraft();
         Player::Tap("btn_Draft");
         Setups::PassHours(3);
     }},
    {"ASerialWithAStrategy", SerialWithAStrategy},
    {"AChapterJustEnded", AChapterJustEnded},
    {"AnAirConditionerAndEnergyAbove100", AirConditionerAbove100, kFirstLoadInABiggerHouse},
    {"TreasuresAboveTheCaps", TreasuresAboveTheCaps},
    {"ATvAndATiredWriter", TvAndATiredWriter, kFirstLoadInABiggerHouse},
    {"AFilmShowing", FilmShowing},
    {"ALoan", Loan, kFirstLoadInABiggerHouse},
    {"APendingEncounter", PendingEncounter},
    {"AnEncounterOnOffer",
     AnEncounterOnOffer,
     {"RoleDataModel curActivityData.RdmEncounterBubbleShowed: true -> (none)",
      "RoleDataModel curActivityData.RdmEncounterId: 10001 -> (none)",
      "RoleDataModel curActivityData.RdmEncountersHappend: (none) -> 10001"}},
    {"AFinishedBook", FinishedBook},
    {"AnEndReached",
     [] {
         Setups::StartSerial();
         TheUpdatingBook::Running()->End = TheUpdatingBook::Running()->Chapter + 1;
         Setups::WriteChapters(1);
     }},
};

}  // namespace

class RoundTrip : public testing::TestWithParam<MidGame> {
protected:
    // Reaches the state in a launch of its own and leaves it by 保存并退出.
    static void ReachAndSave(const MidGame& state) {
        ASSERT_TRUE(Process::RunApart([&state] {
            state.reach();
            // The treasures' welcome points are paid out as their items at the first load after them, once an account.
            RoleManager::Instance().ReturnGoldFingerSkillPointBack();
            // As closing the window does, whatever is on screen.
            SaveAndQuit();
        }));
    }
};

// Saved, continued in a new launch and saved again at once, a game leaves the same files.
TEST_P(RoundTrip, ChangesNoSavedField) {
    const MidGame& state = GetParam();
    ReachAndSave(state);
    if (HasFatalFailure()) return;
    const Save first = ReadSave();
    Setups::Launch();
    Player::Tap("继续游戏");
    // Less than an hour of the night, when hours are quickest.
    Player::Wait(0.2F);
    SaveAndQuit();
    ExpectTheSame(first, ReadSave(), state.kept);
}

namespace {

// Every file under the save folder, the account among them, as one digest over each name and the digest of its bytes.
std::string DigestOfSaveFolder() {
    std::string listing;
    for (const auto& [name, bytes] : Tree(PathConstant::GetArchiveParentFolderPath())) {
        listing += fmt::format("{} {}\n", name, SaveDigests::Of(bytes));
    }
    return SaveDigests::Of(listing);
}

// What each state saves, at seed 1 and the virtual clock's start, byte for byte. Saves are read by every later
// version, and the way they are written may change without a byte of them changing; a change to what is saved, or a
// new version number (which the record and the summary carry), is meant, and its digest is then taken anew here.
const std::map<std::string, std::string> kSavedBytes{
    {"AChapterJustEnded", "89c96e45a350ba97f5003ca607c066ccb2dba1860768ffdbc2f0f58808647f0b"},
    {"ADraft", "8b4e1ba9ed5edab76ed052b98ede415f157f95f0909bf138021a59f07e0803e2"},
    {"AFilmShowing", "5e850ce365c1ac9e74259df956a1bd657cc1070819363c1152c357ae4763b083"},
    {"AFinishedBook", "a8b63bd4c39cbf39afe6a1f862599f29e688762ea20aa94ea60543ec6f206492"},
    {"ALoan", "655349103f1d3e8d4f73d34e1575fbd84dff6b18e399fe53d7b9324de4578c87"},
    {"APendingEncounter", "eb574401b20f346a417a0ff8e6386b87904c9aad0658899e0ca015cce69addf8"},
    {"ASerialWithAStrategy", "962a9441808e683fd63a5356a771798c0607a3a7b96028cf3107695ebf190b50"},
    {"ATvAndATiredWriter", "110a8d447b9c9794482c57bc3e5005a56edaf5072aae2304431d264252081425"},
    {"AnAirConditionerAndEnergyAbove100", "340c75504de773bd40b0075355b8b796949672529b5067c25e416a1692ed240f"},
    {"AnEncounterOnOffer", "a2b4ad904712b8d29499ae37509a7e1eccb7bed0a7e234f05c37a65f94f8184d"},
    {"AnEndReached", "fbab893a1ed84c1a44436d99e3785db5446d7eeb200daceabb54ce038369fb09"},
    {"NewRole", "b5f91e9c79b29338d52a35b2fe7a3b0576fccf53eed4ce93e5d874cb23bb77f8"},
    {"TreasuresAboveTheCaps", "45c5742cab44e90353151d354a605b8dd928968eb92d531aef36ef4f1f6b1495"},
};

}  // namespace

// The first save of each state leaves the very bytes that it always has.
TEST_P(RoundTrip, SavesTheSameBytesAsAlways) {
    const MidGame& state = GetParam();
    ReachAndSave(state);
    if (HasFatalFailure()) return;
    const auto expected = kSavedBytes.find(state.name);
    const std::string digest = DigestOfSaveFolder();
    ASSERT_NE(expected, kSavedBytes.end()) << "no digest for " << state.name << ", which saves " << digest;
    EXPECT_EQ(digest, expected->second);
}

INSTANTIATE_TEST_SUITE_P(EachState, RoundTrip, testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });
