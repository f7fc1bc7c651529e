#include "flow/saves/SavedGame.h"

#include <algorithm>
#include <utility>

#include "career/finished/FinshBook.h"
#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/saves/SaveDigests.h"
#include "flow/saves/StateJson.h"
#include "home/activities/LightandStudy.h"
#include "home/state/HouseManage.h"
#include "home/state/LevelUp.h"
#include "records/RoleDataModel.h"
#include "rules/role/Role.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/util/Arithmetic.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

namespace {

RoleSaves CapturePerson() {
    const TheUpdatingBook& desk = *TheUpdatingBook::S;
    std::vector<int> strategies;
    for (const auto type : desk.TypeList) strategies.push_back(static_cast<int>(type));
    return {.Name = Role::Name,
            .Light = Role::Light(),
            .Fans = Arithmetic::Truncate(Role::Fans),
            .Money = Main::Money(),
            .Skills = Role::skill,
            .Speed = Role::Speed,
            .Day = Main::Day,
            .Moon = Main::Moon,
            .Guides = Guide::S->Guides,
            .Age = Role::S->Age,
            .Higest = Role::S->HighestDingyue,
            .Level = LightandStudy::S->Level,
            .Enegy = Role::Enegy(),
            .Days = EventMake::S->Days,
            .Moons = EventMake::S->Moon,
            .Celus = std::vector<bool>(desk.Celues.begin(), desk.Celues.end()),
            .Type = strategies,
            .Houre = Main::TimeShow()};
}

HouseSaves CaptureHouse() {
    const HouseManage& house = *HouseManage::S;
    const LevelUp& work = *LevelUp::S;
    return {.HouseLevel = house.HouseLevel,
            .DeskLevel = house.DeskLevel,
            .BedLevel = house.BedLevel,
            .BookcaseLevel = house.BookCase,
            .AircontrolLevel = house.AirControl,
            .TVLevel = house.TVlevel,
            .HouseJindu = work.HouseJindu,
            .JiajuJindu = work.JiajuJindu,
            .Up = work.JiajuUPlist,
            .HL = work.HouseLevel,
            .JL = work.JiajuUp,
            .WorkTimeNoticeControl = house.WorkTimeNoticeControl,
            .FansLetterBoxControl = house.FansLetterBoxControl,
            .PatControl = house.PatControl,
            .RewardShowBoxControl = house.RewardShowBoxControl};
}

CaogaoSaves CaptureDraft() {
    const TheCreating& live = *TheCreating::S;
    CaogaoSaves draft{.TTt = live.TTN[TheCreating::kTheme],
                      .TTa = live.TTN[TheCreating::kType],
                      .EndNum = live.TheEndNum,
                      .Process = live.PPS};
    std::ranges::transform(live.TheCreatNum, draft.NowNum.begin(), Arithmetic::Truncate);
    return draft;
}

// None for a missing or empty file.
template <class State>
std::optional<State> ParseFile(const SlotFolder::Contents& files, const char* name, State (*read)(std::string_view)) {
    const auto file = files.find(name);
    if (file == files.end() || file->second.empty()) return std::nullopt;
    try {
        return read(file->second);
    } catch (const SaveError& error) {
        throw SaveError(fmt::format("{}：{}", name, error.what()));
    }
}

void Check(bool sound, const char* file) {
    if (!sound) throw SaveError(fmt::format("{}：内容有误", file));
}

bool IsKnownBook(int typeId, int themeId) {
    return DataTable::FindWriteTypeSetting(typeId) && DataTable::FindFitSetting(themeId);
}

// Every save writes the file, so a game without it is not whole.
void RequireWritten(const SlotFolder::Contents& files, const char* name) {
    const auto file = files.find(name);
    if (file == files.end()) throw SaveError(fmt::format("{}：文件缺失", name));
    if (file->second.empty()) throw SaveError(fmt::format("{}：文件为空", name));
}

// The state files alone; the record is checked by the caller.
std::optional<SavedGame> ParseStates(const SlotFolder::Contents& files) {
    using namespace SlotFolder;
    const std::optional<RoleSaves> person = ParseFile(files, personFile, StateJson::ReadPerson);
    if (!person) return std::nullopt;
    const SavedGame game{*person, ParseFile(files, houseFile, StateJson::ReadHouse),
                         ParseFile(files, draftFile, StateJson::ReadDraft),
                         ParseFile(files, serialFile, StateJson::ReadSerial)};
    Check(!game.house || DataTable::FindHouseSettingByLevel(game.house->HouseLevel), houseFile);
    Check(!game.draft || IsKnownBook(game.draft->TTa, game.draft->TTt), draftFile);
    Check(!game.serial || IsKnownBook(game.serial->TypeId, game.serial->ThemeId), serialFile);
    return game;
}

}  // namespace

SavedGame SavedGame::Capture() {
    SavedGame game{CapturePerson(), CaptureHouse(), {}, {}};
    if (TheCreating::Drafting) game.draft = CaptureDraft();
    if (const TheUpdateingBookItem* book = TheUpdatingBook::Running()) game.serial = *book;
    return game;
}

std::optional<SavedGame> SavedGame::Parse(const SlotFolder::Contents& files) {
    using SlotFolder::recordFile;
    std::optional<SavedGame> game = ParseStates(files);
    if (!game) return std::nullopt;
    Check(!files.contains(recordFile) || RoleData::RoleInfo().ParseFromString(files.at(recordFile)), recordFile);
    return game;
}

std::optional<SavedGame> SavedGame::ParseSlot(const SlotFolder::Contents& files, bool moved, bool withoutRecord) {
    std::optional<SlotVerdict> verdict = JudgeSlot(files, moved, withoutRecord);
    if (!verdict) return std::nullopt;
    verdict->Require(SlotVerdict::Road::Continue);
    return std::move(verdict->game);
}

std::string SlotVerdict::Refusal(Road road) const {
    using namespace SlotFolder;
    if (!unreadable.empty()) return unreadable;
    // A slot that the move filled has no record of its own until it is saved: beside its person, the server would
    // keep an earlier upload's record, and a download would take the two for one game.
    if (road == Road::Upload && moved) {
        return hasRecord ? "这是旧版本迁移过来的存档\n继续游戏并保存一次后才能上传"
                         : fmt::format("{}：文件缺失\n继续游戏并保存一次后才能上传", recordFile);
    }
    // The list shows no more than the summary, so a readable one lists the slot; continuing judges the game anew.
    if (road == Road::List && summary) return "";
    if (road != Road::Delete && !fault.empty()) return fault;
    // A slot lives in the list and on the server by its summary; a save or a download also puts the list in place.
    const bool needsSummary =
        road == Road::Restore || road == Road::Upload || road == Road::DownloadInto || road == Road::SaveOver;
    if (needsSummary && !summaryFault.empty()) return summaryFault;
    if (needsSummary && !summary) return fmt::format("{}：文件缺失", summaryFile);
    const bool needsList = road == Road::Upload || road == Road::DownloadInto || road == Road::SaveOver;
    if (needsList && !finishedListFault.empty()) return finishedListFault;
    // Only the player, continuing, may go on with files that are not those the save wrote.
    if (needsSummary && !changed.empty()) return SaveDigests::ChangedText(changed);
    return "";
}

void SlotVerdict::Require(Road road) const {
    if (std::string refusal = Refusal(road); !refusal.empty()) throw SaveError(refusal);
}

namespace {

// The game alone, which throws naming the file.
SavedGame JudgeGame(const SlotFolder::Contents& files, bool moved, bool withoutRecord) {
    using namespace SlotFolder;
    // As continuing reads them: a file too large is refused, but for the finished-book list, which may be given up.
    for (const auto& [name, bytes] : files) {
        if (name != finishedFile && std::cmp_greater(bytes.size(), largestFile)) {
            throw SaveError(fmt::format("{}：文件过大", name));
        }
    }
    std::optional<SavedGame> game;
    if (moved) {
        // The move takes a slot only with its person, which is all that such a slot needs.
        RequireWritten(files, personFile);
        game = SavedGame::Parse(files);
    } else {
        for (const char* name : {personFile, houseFile}) RequireWritten(files, name);
        if (!withoutRecord || files.contains(recordFile)) {
            RequireWritten(files, recordFile);
            RoleData::RoleInfo record;
            Check(record.ParseFromString(files.at(recordFile)), recordFile);
            const RoleData::BookData& books = record.bookdata();
            if (books.curnetsettingid() != 0 || files.contains(serialFile)) RequireWritten(files, serialFile);
            if (books.has_gousidata() || files.contains(draftFile)) RequireWritten(files, draftFile);
        }
        game = ParseStates(files);
    }
    return std::move(game.value());
}

}  // namespace

// The record tells what else the save wrote: the serial's file while its site is set, and the draft's while the book
// it drafts has its plan (which starting the serial or giving up the draft clears).
std::optional<SlotVerdict> JudgeSlot(const SlotFolder::Contents& files, bool moved, bool withoutRecord) {
    using namespace SlotFolder;
    if (!files.contains(summaryFile) && !files.contains(personFile)) return std::nullopt;
    SlotVerdict verdict;
    verdict.moved = moved;
    verdict.hasRecord = files.contains(recordFile);
    try {
        verdict.game = JudgeGame(files, moved, withoutRecord);
    } catch (const SaveError& error) {
        verdict.fault = error.what();
    }
    if (files.contains(summaryFile)) {
        try {
            verdict.summary = StateJson::ReadSummary(files.at(summaryFile));
        } catch (const SaveError& error) {
            verdict.summaryFault = fmt::format("{}：{}", summaryFile, error.what());
        }
    }
    if (!moved || files.contains(finishedFile)) verdict.finishedListFault = SavedGame::FinishedListFault(files);
    // A list that cannot be read is asked about as such.
    std::vector<std::string> skip;
    if (!verdict.finishedListFault.empty()) skip.emplace_back(finishedFile);
    verdict.changed = SaveDigests::Changed(files, skip);
    return verdict;
}

std::optional<SlotVerdict> JudgeSlotFolder(const std::string& folder, bool withoutRecord, SlotFolder::Contents* read,
                                           bool* tooLarge) {
    using namespace SlotFolder;
    bool listTooLarge = false;
    std::string summaryFault;
    Contents files;
    try {
        files = Read(folder, &listTooLarge, &summaryFault);
    } catch (const UnreadableError& error) {
        SlotVerdict verdict;
        verdict.unreadable = error.what();
        return verdict;
    }
    if (read) *read = files;
    if (tooLarge) *tooLarge = listTooLarge;
    // A summary there but left out still stands for a game, as a damaged one does.
    if (!summaryFault.empty()) files.try_emplace(summaryFile);
    std::optional<SlotVerdict> verdict = JudgeSlot(files, IsMoved(folder), withoutRecord);
    if (verdict && !summaryFault.empty()) {
        verdict->summary.reset();
        verdict->summaryFault = summaryFault;
    }
    if (verdict && listTooLarge) verdict->finishedListFault = fmt::format("{}：文件过大", finishedFile);
    return verdict;
}

std::string SavedGame::FinishedListFault(const SlotFolder::Contents& files) {
    using SlotFolder::finishedFile;
    try {
        RequireWritten(files, finishedFile);
        if (std::cmp_greater(files.at(finishedFile).size(), SlotFolder::largestFile)) {
            return fmt::format("{}：文件过大", finishedFile);
        }
        Check(FinshBook::ReadList(files.at(finishedFile)).has_value(), finishedFile);
    } catch (const SaveError& error) {
        return error.what();
    }
    return "";
}

SlotFolder::Contents SavedGame::ToFiles() const {
    SlotFolder::Contents files{{SlotFolder::personFile, StateJson::Write(person)}};
    if (house) files[SlotFolder::houseFile] = StateJson::Write(*house);
    if (draft) files[SlotFolder::draftFile] = StateJson::Write(*draft);
    if (serial) files[SlotFolder::serialFile] = StateJson::Write(*serial);
    return files;
}
