#include "flow/saves/SaveTransfer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/TemporaryFolder.h"
#include "flow/saves/AccountFile.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/SaveDigests.h"
#include "flow/saves/SavedGame.h"
#include "flow/saves/StateJson.h"
#include "flow/saves/UntoldNotices.h"
#include "platform/services/FileService.h"
#include "platform/services/ServiceCall.h"
#include "platform/services/TimeService.h"
#include "records/RoleDataModel.h"
#include "records/WireScan.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CGameTime.h"
#include "shell/util/JsonText.h"
#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"

namespace SaveTransfer {
namespace {

using namespace SlotFolder;
using engine::Http::Response;
using FileService::ServerPath;

constexpr auto server = FileService::Server::SaveTransfer;
constexpr const char* accountFile = "PublicData";
constexpr std::array requiredFiles{summaryFile, personFile, houseFile, recordFile, finishedFile};
constexpr std::array optionalFiles{draftFile, serialFile, themeFile};
constexpr float serverDayTimeout = 3;
constexpr const char* noGame = "存档下载上传失败，请检查对应编号位置是否有存档";
constexpr const char* nothingSent = "没有发送任何文件，服务器上的存档没有改动。";
// A download under way is written down beside the slots before it changes anything, and its slot carries the same
// note in, so that a start after a kill knows whether the slot went in: with the note in slot 6 the download is
// finished, without it undone.
constexpr const char* journalFile = "download.journal";
constexpr const char* asidePrefix = "before-download-";
constexpr const char* interrupted = "上次下载存档时游戏被关闭了，";

ServerPath RolePath(const std::string& roleName) {
    return {"Archives", roleName};
}

ServerPath Below(ServerPath path, const std::string& name) {
    path.push_back(name);
    return path;
}

ServerPath SlotPath(const std::string& roleName, int archiveNum) {
    return Below(RolePath(roleName), fmt::format("archives_{}", archiveNum));
}

// What kept a request from coming through, in the player's words. Only a download's reply is a file: an upload's
// is the server's word on what it was sent.
std::string WhatWentWrong(const Response& reply, bool download) {
    if (download && reply.status == FileService::notFound) return "服务器上没有这个文件";
    if (download && reply.error == FileService::cutShort) return "连接中途断开了，文件不完整";
    if (download && reply.error == FileService::tooLarge) return "文件过大，已停止下载";
    return ServiceCall::Failure(reply);
}

// A download holds the whole set in memory until the last file has come, and so takes no more than one file may hold;
// a larger set would go up and never come back.
void RequireRoomToComeBack(const Contents& files) {
    const std::string account = PathConstant::GetPublicDataPath();
    std::int64_t total = Files::Exists(account) ? Files::Size(account) : 0;
    for (const auto& [name, bytes] : files) total += static_cast<std::int64_t>(bytes.size());
    if (total > largestFile) {
        throw SaveError(fmt::format("存档和公共数据共{}MB，过大：下载最多只能取回{}MB", (total + (1 << 20) - 1) >> 20,
                                    largestFile >> 20));
    }
}

// Copies a slot for sending. The server never forgets a file, so an empty one stands for each that the slot lacks:
// otherwise an earlier upload's draft or serial would come back with this save.
std::vector<std::string> Pack(Contents files, const std::string& folder) {
    for (const char* name : optionalFiles) files.try_emplace(name);
    files.try_emplace(finishedFile);
    std::vector<std::string> paths;
    for (const auto& [name, bytes] : files) {
        paths.push_back(fmt::format("{}/{}", folder, name));
        Require(Files::Write(paths.back(), bytes, false));
    }
    return paths;
}

// The account file as it is sent: only whole, since it replaces the server's copy. None when there is none.
std::optional<std::string> PackAccount(const std::string& folder) {
    if (const AccountFile::State state = AccountFile::Check(); state != AccountFile::State::Whole) {
        throw SaveError(AccountFile::Fault(state));
    }
    const std::string path = PathConstant::GetPublicDataPath();
    if (!Files::Exists(path)) return std::nullopt;
    const std::string bytes = ReadFile(path);
    if (RoleData::PublicData scratch; !AccountFile::Parse(bytes, scratch)) {
        throw SaveError(AccountFile::Fault(AccountFile::State::Damaged));
    }
    const std::string copy = fmt::format("{}/{}", folder, accountFile);
    Require(Files::Write(copy, bytes, false));
    return copy;
}

std::string Uploaded(const std::string& roleName, int archiveNum) {
    return "存档上传成功，位置：" + ServerFolder(roleName, archiveNum) + "角色名为：" + roleName;
}

// The files of one download, gathered in memory, and what went wrong with those that did not come, in the order
// asked.
struct Arrivals {
    Contents files;
    std::map<size_t, std::string> faults;
    size_t awaited = 0;
};

// What a download replaces, copied beside the slots before anything is changed.
struct Aside {
    std::string name;  // Of the folder beside the slots; empty when nothing needed keeping.
    Contents slot;     // Every file of the slot as it was, to put back should the account not follow.
    bool keptSlot = false;
    bool keptAccount = false;
};

// Tells one account file from another: its digest, as the saves take it.
std::string Fingerprint(std::string_view bytes) {
    return SaveDigests::Of(bytes);
}

// A note written by an earlier version holds a shorter fingerprint of its own, which a start after an update must still
// tell apart.
bool IsNoted(std::string_view account, const std::string& noted) {
    constexpr size_t earlierLength = 16;
    if (noted.size() != earlierLength) return Fingerprint(account) == noted;
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : account) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return fmt::format("{:016x}", hash) == noted;
}

// What the journal and the slot's note hold, one a line: the aside's name, whether it kept the slot and the account,
// and the fingerprint of the account that comes with the download, or "-" for none.
struct Note {
    Aside aside;
    std::string account;
};

std::string NoteOf(const Aside& aside, const std::optional<std::string>& account) {
    return fmt::format("{}\n{:d}\n{:d}\n{}\n", aside.name, aside.keptSlot, aside.keptAccount,
                       account ? Fingerprint(*account) : "-");
}

// None for a note that is not one, as a damaged file is.
std::optional<Note> ReadNote(const std::string& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes || bytes->size() > largestFile) return std::nullopt;
    const std::vector<std::string> lines = Utf8::Split(*bytes, '\n');
    const auto flag = [&lines](size_t line) { return lines[line] == "1"; };
    const auto isFlag = [](const std::string& line) { return line == "0" || line == "1"; };
    if (lines.size() < 4 || !isFlag(lines[1]) || !isFlag(lines[2])) return std::nullopt;
    Note note{.aside = {.name = lines[0], .slot = {}, .keptSlot = flag(1), .keptAccount = flag(2)},
              .account = lines[3] == "-" ? "" : lines[3]};
    const std::string& name = note.aside.name;
    if (!name.empty() && (!Files::IsPlainName(name) || !name.starts_with(asidePrefix))) return std::nullopt;
    return note;
}

std::string JournalPath() {
    return PathConstant::GetArchiveParentFolderPath() + "/" + journalFile;
}

std::string IncomingPath() {
    return PathConstant::GetPublicDataPath() + ".incoming";
}

std::string MarkPath() {
    return PathConstant::GetFileSavePathByIndex(downloadSlot, arrivedMark);
}

// Where what the download replaced was kept, for a notice; empty when nothing was.
std::string KeptWhere(const Aside& aside) {
    if (aside.name.empty()) return "";
    const char* what = !aside.keptAccount ? "6号位存档" : aside.keptSlot ? "6号位存档和公共数据" : "公共数据";
    return fmt::format("\n下载前的{}已另存到存档文件夹的{}中。", what, aside.name);
}

// What a download into `slot` replaces, and the name of the folder to copy it to. A deleted slot keeps only its record,
// and an empty account file holds nothing either; neither is kept.
Aside SetAside(const std::string& slot, bool accountReplaced) {
    Aside aside;
    RequireReadable(slot);
    for (const std::string& name : Files::List(slot)) {
        const std::string path = slot + "/" + name;
        // A folder, such as a summary that became one, could not be put back should the account fail to go in.
        if (Files::IsFolder(path)) throw SaveError(fmt::format("6号位的{}是文件夹而不是文件，下载不会替换它", name));
        try {
            aside.slot[name] = ReadFile(path);
        } catch (const SaveError& error) {
            throw SaveError(fmt::format("读取6号位的{}失败：{}", name, error.what()));
        }
    }
    aside.keptSlot = std::ranges::any_of(aside.slot, [](const auto& file) { return file.first != recordFile; });
    const std::string account = PathConstant::GetPublicDataPath();
    aside.keptAccount = accountReplaced && Files::Exists(account) && Files::Size(account) > 0;
    if (aside.keptSlot || aside.keptAccount)
        aside.name = FreeName(fmt::format("{}{}", asidePrefix, CGameTime::GetTimeStamp()));
    return aside;
}

// The account file's bytes. A failure names the file: the file system's own words, which hold its path, are the log's.
std::string ReadAccount(const std::string& path) {
    try {
        return ReadFile(path);
    } catch (const SaveError& error) {
        throw SaveError(fmt::format("{}：{}", accountFile, error.what()));
    }
}

// Copies what the download replaces into the folder named for it, under an unfinished name until the copy is whole.
void CopyAside(const Aside& aside, const std::string& slot) {
    if (aside.name.empty()) return;
    const std::string account = PathConstant::GetPublicDataPath();
    const std::string folder = PathConstant::GetArchiveParentFolderPath() + "/" + aside.name;
    const std::string unfinished = folder + ".part";
    const std::string slotName = slot.substr(slot.find_last_of('/') + 1);
    try {
        Require(Files::Remove(unfinished));
        for (const auto& [name, bytes] : aside.keptSlot ? aside.slot : Contents{}) {
            WriteKept(fmt::format("{}/{}/{}", unfinished, slotName, name), bytes);
        }
        if (aside.keptAccount) WriteKept(fmt::format("{}/{}", unfinished, accountFile), ReadAccount(account));
        Require(Files::Rename(unfinished, folder));
    } catch (const SaveError& error) {
        Files::Remove(unfinished);
        throw SaveError(fmt::format("另存原有的文件失败：{}", error.what()));
    }
}

// A download whose slot went in, and stayed in, while its account did not: changed, yet not whole.
struct HalfInstalled : SaveError {
    using SaveError::SaveError;
};

// Puts the slot back as it was, after the download's slot went in but its account could not.
void PutBack(const std::string& slot, const Contents& files) {
    if (!files.empty()) return Replace(slot, files);
    Require(Files::Remove(slot) && Files::MakeFolder(slot));
}

// Puts a whole download in the place of downloadSlot and the account file, once what they held is kept aside, and
// answers where it was kept. SaveError, with every file left as it was, when the download is not whole.
Aside Install(Contents files) {
    std::optional<std::string> account;
    if (auto arrived = files.extract(accountFile); arrived && !arrived.mapped().empty()) {
        account = std::move(arrived.mapped());
    }
    std::erase_if(files, [](const auto& file) { return file.second.empty(); });
    // A record is scanned before it is read: a few bytes of it can stand for many times their size once read.
    for (const auto& [name, bytes] : files) {
        if (std::cmp_greater(bytes.size(), largestFile) ||
            (name == recordFile && !WireScan::Fits(bytes, RoleData::RoleInfo::default_instance()))) {
            throw SaveError(fmt::format("{}：文件过大", name));
        }
    }
    if (account && !WireScan::Fits(*account, RoleData::PublicData::default_instance())) {
        throw SaveError(fmt::format("{}（公共数据）：文件过大", accountFile));
    }
    if (RoleData::PublicData scratch; account && !AccountFile::Parse(*account, scratch)) {
        if (SaveDigests::OpenAccount(*account).changed) {
            throw SaveError(SaveDigests::ChangedText({fmt::format("{}（公共数据）", accountFile)}));
        }
        throw SaveError(fmt::format("{}（公共数据）：内容无法解析", accountFile));
    }
    const std::optional<SlotVerdict> verdict = JudgeSlot(files, false);
    if (!verdict) throw SaveError(fmt::format("{}：文件缺失", personFile));
    verdict->Require(SlotVerdict::Road::DownloadInto);

    const std::string slot = PathConstant::GetArchiveSavePath(downloadSlot);
    const std::string accountPath = PathConstant::GetPublicDataPath();
    const std::string incoming = IncomingPath();
    const Aside aside = SetAside(slot, account.has_value());
    const auto dropAside = [&aside] {
        if (!aside.name.empty()) Files::Remove(PathConstant::GetArchiveParentFolderPath() + "/" + aside.name);
    };
    const std::string note = NoteOf(aside, account);
    files[arrivedMark] = note;
    try {
        Require(Files::Write(JournalPath(), note));
        CopyAside(aside, slot);
        Stage(files);
        if (account) Require(Files::Write(incoming, *account));
        Commit(slot);
    } catch (const SaveError&) {
        Unstage();
        Files::Remove(incoming);
        Files::Remove(JournalPath());
        dropAside();
        throw;
    }
    if (account && !Files::Rename(incoming, accountPath)) {
        const SaveError failure(LastFailure());
        try {
            PutBack(slot, aside.slot);
        } catch (const SaveError& error) {
            // Slot 6 stays the download beside the old account, as the notice says, and no later start changes that.
            Files::Remove(incoming);
            Files::Remove(MarkPath());
            Files::Remove(JournalPath());
            const std::string before =
                aside.keptSlot ? fmt::format("原来的6号位存档在{}中", aside.name) : std::string("6号位原来没有存档");
            throw HalfInstalled(fmt::format("{}\n6号位已是下载的存档，但公共数据没能换上，{}：{}", failure.what(),
                                            before, error.what()));
        }
        Files::Remove(incoming);
        Files::Remove(JournalPath());
        dropAside();
        throw failure;
    }
    // The note in the slot goes last: while it is there, the download counts as in.
    if (Files::Remove(JournalPath())) Files::Remove(MarkPath());
    return aside;
}

std::string Downloaded(const Aside& aside) {
    const std::string notice = "存档下载成功，请重新进入游戏查看6号位存档";
    return aside.name.empty() ? notice : notice + "。" + KeptWhere(aside);
}

Outcome NotDownloaded(const std::string& reason) {
    return {false, fmt::format("存档下载失败：\n{}\n6号位存档和公共数据都没有改动。", reason)};
}

Outcome Finish(Arrivals arrivals) {
    if (!arrivals.faults.empty()) {
        std::string reason = arrivals.faults.begin()->second;
        if (arrivals.faults.size() > 1) reason += fmt::format("\n另有{}个文件也没能下载。", arrivals.faults.size() - 1);
        return NotDownloaded(reason);
    }
    try {
        const Aside aside = Install(std::move(arrivals.files));
        ArchiveMgr::S->RefreshTitle();
        return {true, Downloaded(aside)};
    } catch (const HalfInstalled& error) {
        // Slot 6 holds the download now, and the title must list it so.
        ArchiveMgr::S->RefreshTitle();
        Log::Error("downloadfile {}", error.what());
        return {false, fmt::format("存档下载失败：\n{}", ForPlayer(error.what()))};
    } catch (const SaveError& error) {
        Log::Error("downloadfile {}", error.what());
        return NotDownloaded(ForPlayer(error.what()));
    }
}

std::string DayOf(const Response& reply) {
    constexpr size_t dateLength = 10;
    if (!reply.ok) return "";
    std::string day;
    // The key may stand at any depth.
    bool isNext = false;
    const auto watch = [&](int, nlohmann::json::parse_event_t event, const nlohmann::json& value) {
        if (isNext && day.empty() && value.is_string()) day = value.get<std::string>();
        isNext = event == nlohmann::json::parse_event_t::key && value == "time_str";
        return true;
    };
    if (JsonText::Parse(reply.body, watch).is_discarded() || Utf8::Length(day) < dateLength) return "";
    return Utf8::Substring(day, 0, dateLength);
}

}  // namespace

std::string ServerFolder(const std::string& roleName, int archiveNum) {
    return "/" + Utf8::Join(SlotPath(roleName, archiveNum), "/");
}

void Upload(Lifetime owner, const std::string& roleName, int archiveNum, Done onDone) {
    if (!ArchiveMgr::IsSlot(archiveNum)) return onDone({false, noGame});
    const auto parcel = std::make_shared<engine::TemporaryFolder>();
    std::vector<std::string> paths;
    std::optional<std::string> account;
    try {
        Contents files;
        const std::optional<SlotVerdict> verdict =
            JudgeSlotFolder(PathConstant::GetArchiveSavePath(archiveNum), false, &files);
        if (!verdict) return onDone({false, noGame});
        verdict->Require(SlotVerdict::Road::Upload);
        RequireRoomToComeBack(files);
        account = PackAccount(parcel->Path());
        paths = Pack(std::move(files), parcel->Path() + "/slot");
    } catch (const SaveError& error) {
        Log::Error("uploadfile {}", error.what());
        return onDone(
            {false, fmt::format("第{}个存档不能上传：\n{}\n{}", archiveNum + 1, ForPlayer(error.what()), nothingSent)});
    }
    const auto sendAccount = [owner, roleName, archiveNum, onDone, parcel, account] {
        if (!account) return onDone({true, Uploaded(roleName, archiveNum)});
        FileService::Upload(owner, server, {*account}, RolePath(roleName), [=](const Response& reply) {
            if (reply.ok) return onDone({true, Uploaded(roleName, archiveNum)});
            Log::Error("uploadfile {}", ServiceCall::Failure(reply));
            onDone({false, fmt::format("第{}个存档已上传，但公共数据上传失败：{}", archiveNum + 1,
                                       WhatWentWrong(reply, false))});
        });
    };
    FileService::Upload(owner, server, paths, SlotPath(roleName, archiveNum), [=](const Response& reply) {
        if (reply.ok) return sendAccount();
        Log::Error("uploadfile {}", ServiceCall::Failure(reply));
        onDone({false, "存档上传失败：" + WhatWentWrong(reply, false)});
    });
}

void Download(Lifetime owner, const std::string& roleName, int archiveNum, Done onDone) {
    if (!ArchiveMgr::IsSlot(archiveNum)) return onDone(NotDownloaded("编号应该为1~6之间。"));
    const auto arrivals = std::make_shared<Arrivals>();
    std::vector<std::pair<ServerPath, bool>> wanted;  // Each file, and whether the server may well not have it.
    for (const char* name : requiredFiles) wanted.emplace_back(Below(SlotPath(roleName, archiveNum), name), false);
    for (const char* name : optionalFiles) wanted.emplace_back(Below(SlotPath(roleName, archiveNum), name), true);
    // An upload from a device without an account file brings none.
    wanted.emplace_back(Below(RolePath(roleName), accountFile), true);
    arrivals->awaited = wanted.size();
    // Every file is held until the last has come, so the set as a whole gets what one file may hold.
    const FileService::Limit limit{largestFile, std::make_shared<engine::Http::Allowance>(largestFile)};
    for (size_t index = 0; index < wanted.size(); ++index) {
        const auto& [path, mayLack] = wanted[index];
        FileService::Download(owner, server, path, limit,
                              [arrivals, index, name = path.back(), mayLack, onDone](const Response& reply) {
                                  if (reply.ok) {
                                      arrivals->files[name] = reply.body;
                                  } else if (!mayLack || reply.status != FileService::notFound) {
                                      Log::Error("downloadfile {} {}", name, ServiceCall::Failure(reply));
                                      arrivals->faults[index] = fmt::format("{}：{}", name, WhatWentWrong(reply, true));
                                  }
                                  if (--arrivals->awaited == 0) onDone(Finish(std::move(*arrivals)));
                              });
    }
}

std::optional<std::string> FinishInterrupted() {
    const bool arrived = Files::Exists(MarkPath());
    if (!arrived && !Files::Exists(JournalPath())) return std::nullopt;
    const std::optional<Note> note = ReadNote(arrived ? MarkPath() : JournalPath());
    const std::string kept = note ? KeptWhere(note->aside) : "";
    const auto clear = [](const std::string& path) {
        if (!Files::Remove(path)) Log::Error("无法清除{}", Files::LastError());
    };
    if (arrived) {
        const std::string accountPath = PathConstant::GetPublicDataPath();
        std::string account;
        if (Files::Exists(IncomingPath()) && !Files::Rename(IncomingPath(), accountPath)) {
            // Tried once only: the player may play on with the old account, which a later try would replace.
            const std::string reason = TellLastFailure();
            clear(IncomingPath());
            account = fmt::format("，但公共数据没能换上：\n{}", reason);
        } else if (note && !note->account.empty()) {
            const bool in = IsNoted(Files::Read(accountPath).value_or(""), note->account);
            account = in ? "，公共数据也已换上。" : "，公共数据还是下载前的。";
        } else {
            account = "。";
        }
        std::string notice = fmt::format("{}6号位现在是下载的存档{}{}", interrupted, account, kept);
        UntoldNotices::Keep(notice);
        if (Files::Remove(JournalPath())) clear(MarkPath());
        return notice;
    }
    // The slot did not go in, or went back: nothing changed, and the copy of what was there is no longer needed.
    std::string notice = fmt::format("{}下载没有完成，6号位存档和公共数据都没有改动。", interrupted);
    UntoldNotices::Keep(notice);
    clear(IncomingPath());
    if (note && !note->aside.name.empty()) clear(PathConstant::GetArchiveParentFolderPath() + "/" + note->aside.name);
    clear(JournalPath());
    return notice;
}

bool WasInterrupted() {
    return Files::Exists(JournalPath());
}

std::optional<std::string> KeptSlotCopy() {
    const std::optional<Note> note = ReadNote(JournalPath());
    if (!note || !note->aside.keptSlot) return std::nullopt;
    const std::string slot = PathConstant::GetArchiveSavePath(downloadSlot);
    return fmt::format("{}/{}/{}", PathConstant::GetArchiveParentFolderPath(), note->aside.name,
                       slot.substr(slot.find_last_of('/') + 1));
}

void AskServerDay(Lifetime owner, std::function<void(const std::string& day)> onAnswer) {
    const auto onReply = [onAnswer = std::move(onAnswer)](const Response& reply) {
        const std::string day = DayOf(reply);
        if (day.empty()) PanelMgr::Instance().OpenFloatWindow("获取服务器时间出错！");
        onAnswer(day);
    };
    TimeService::Ask(owner, TimeService::Endpoint::WebServer, onReply, serverDayTimeout);
}

}  // namespace SaveTransfer
