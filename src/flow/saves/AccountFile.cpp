#include "flow/saves/AccountFile.h"

#include <tuple>

#include "app/Version.h"
#include "engine/Engine.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/SaveDigests.h"
#include "flow/saves/SlotFolder.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CGameTime.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

namespace AccountFile {
namespace {

constexpr const char* keptMark = ".damaged-";

// "PublicData在游戏之外被改动过", naming the file as the slots' files are named.
std::string ChangedText() {
    const std::string path = PathConstant::GetPublicDataPath();
    return SaveDigests::ChangedText({path.substr(path.find_last_of('/') + 1)});
}

bool GamesAreSaved() {
    return ArchiveMgr::S && ArchiveMgr::S->HoldsSavedGames();
}

std::string KeptName() {
    const std::string path = PathConstant::GetPublicDataPath();
    return path.substr(path.find_last_of('/') + 1) + keptMark;
}

// The name of the account file that the last reset set aside, if any: the latest second, and within it the highest
// count, which a second reset in the same second adds.
std::optional<std::string> KeptCopy() {
    const std::string name = KeptName();
    const auto order = [&name](const std::string& entry) {
        const std::string_view stamp = std::string_view(entry).substr(name.size());
        const size_t dash = stamp.find('-');
        const std::string_view second = stamp.substr(0, dash);
        const int count = dash == std::string_view::npos ? 1 : CommonUtil::ToInt32(stamp.substr(dash + 1));
        return std::tuple(second.size(), second, count);
    };
    std::optional<std::string> kept;
    for (const std::string& entry : Files::List(PathConstant::GetArchiveParentFolderPath())) {
        if (entry.starts_with(name) && (!kept || order(entry) > order(*kept))) kept = entry;
    }
    return kept;
}

}  // namespace

bool Parse(std::string_view bytes, RoleData::PublicData& account, bool asTheyAre) {
    const SaveDigests::OpenedAccount opened = SaveDigests::OpenAccount(bytes);
    if (opened.changed && !asTheyAre) return false;
    RoleData::PublicData fresh;
    if (!fresh.ParseFromArray(opened.record.data(), static_cast<int>(opened.record.size()))) return false;
    account = std::move(fresh);
    return true;
}

RecordFile::ReadResult Read(RoleData::PublicData& account) {
    const std::string path = PathConstant::GetPublicDataPath();
    if (!Files::Exists(path)) return RecordFile::ReadResult::Missing;
    const std::optional<std::string> bytes = Files::Read(path);
    if (bytes && Parse(*bytes, account)) return RecordFile::ReadResult::Loaded;
    Log::Error("无法读取公共数据：{}", bytes ? "内容有误或在游戏之外被改动过" : Files::LastError());
    return RecordFile::ReadResult::Failed;
}

std::optional<std::string> Encode(const RoleData::PublicData& account) {
    std::optional<std::string> bytes = EncodeRecord(account);
    if (bytes) *bytes = Sealed(*bytes);
    return bytes;
}

std::optional<std::string> EncodeRecord(const RoleData::PublicData& account) {
    return RecordFile::Encode(account);
}

std::string Sealed(std::string_view record) {
    return SaveDigests::SealAccount(record);
}

bool Write(const RoleData::PublicData& account) {
    const std::optional<std::string> bytes = Encode(account);
    return bytes && Files::Write(PathConstant::GetPublicDataPath(), *bytes);
}

State Check(std::optional<std::string>* read) {
    const std::string path = PathConstant::GetPublicDataPath();
    if (read) read->reset();
    if (Files::IsUnreadable(path)) return State::Unreadable;
    if (!Files::Exists(path)) return GamesAreSaved() ? State::Missing : State::Whole;
    const std::optional<std::string> bytes = Files::Read(path);
    if (read) *read = bytes;
    RoleData::PublicData account;
    if (!bytes || !Parse(*bytes, account, true)) return State::Damaged;
    if (SaveDigests::OpenAccount(*bytes).changed) return State::Changed;
    return bytes->empty() && GamesAreSaved() ? State::Damaged : State::Whole;
}

std::string Fault(State state) {
    if (state == State::Unreadable) {
        const std::string path = PathConstant::GetPublicDataPath();
        const std::string why = Files::IsUnreadable(path) ? SlotFolder::TellLastFailure() : "";
        return fmt::format("公共数据（成就、金手指等）的文件{}无法读取：\n{}", path.substr(path.find_last_of('/') + 1),
                           why);
    }
    if (state == State::Changed) return fmt::format("公共数据（成就、金手指等）的文件{}。", ChangedText());
    if (state != State::Missing) return "公共数据（成就、金手指等）已损坏。";
    // Such as after a reset that could neither finish nor step back.
    const std::optional<std::string> kept = KeptCopy();
    if (kept) return fmt::format("公共数据（成就、金手指等）的文件不见了，\n上次重置时原来的文件已另存为{}。", *kept);
    return "公共数据（成就、金手指等）的文件不见了。";
}

// The blank account carries the running version, so that it loads as a missing one would, and is never empty. A
// damaged file steps aside first, which needs no room on the disk, and back again when the blank one cannot be written.
bool Reset() {
    const std::string path = PathConstant::GetPublicDataPath();
    // A second reset within the same second keeps its own copy too.
    const std::string aside = PathConstant::GetArchiveParentFolderPath() + "/" +
                              SlotFolder::FreeName(KeptName() + std::to_string(CGameTime::GetTimeStamp()));
    const bool there = Files::Exists(path);
    if (there && !Files::Rename(path, aside)) return false;
    RoleData::PublicData blank;
    blank.set_lastupgratedversiondata(AppVersion());
    if (Write(blank)) return true;
    if (there) Files::Rename(aside, path);
    return false;
}

bool Refuse(const std::string& then, engine::Action reset) {
    return Refuse(Check(), then, std::move(reset));
}

bool Refuse(State state, const std::string& then, engine::Action reset) {
    if (state == State::Whole) return false;
    const auto onReset = [reset = std::move(reset)] {
        const bool done = Reset();
        PanelMgr::Instance().OpenFloatWindow(done ? "公共数据已重置，可以进入游戏了"
                                                  : "公共数据重置失败：" + Text::Escape(SlotFolder::TellLastFailure()));
        if (done && reset) reset();
    };
    PanelMgr::Instance().OpenCommonHint(Fault(state) + "\n" + then, "警告", onReset, {}, "重置");
    return true;
}

}  // namespace AccountFile
