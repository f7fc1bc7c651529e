#include "flow/saves/SaveTransfer.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/TemporaryFolder.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/SavedGame.h"
#include "flow/saves/StateJson.h"
#include "platform/services/FileService.h"
#include "platform/services/TimeService.h"
#include "records/RoleDataModel.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"

namespace SaveTransfer {
namespace {

using namespace SlotFolder;
using engine::Http::Response;
using FileService::ServerPath;

constexpr auto server = FileService::Server::SaveTransfer;
constexpr const char* accountFile = "PublicData";
constexpr std::array requiredFiles{summaryFile, personFile, houseFile, recordFile};
constexpr std::array optionalFiles{draftFile, serialFile, finishedFile, themeFile};
constexpr float serverDayTimeout = 3;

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

// Copies a slot for sending. The server never forgets a file, so an empty one stands for each that the slot lacks:
// otherwise an earlier upload's draft or serial would come back with this save.
std::vector<std::string> Pack(int archiveNum, const std::string& folder) {
    Contents files = Read(PathConstant::GetArchiveSavePath(archiveNum));
    if (!files.contains(summaryFile) || !files.contains(personFile)) throw SaveError("没有存档");
    for (const char* name : optionalFiles) files.try_emplace(name);
    std::vector<std::string> paths;
    for (const auto& [name, bytes] : files) {
        paths.push_back(fmt::format("{}/{}", folder, name));
        Require(Files::Write(paths.back(), bytes, false));
    }
    return paths;
}

void UploadAccount(Lifetime owner, const std::string& roleName, const Done& onDone) {
    const std::string path = PathConstant::GetPublicDataPath();
    if (!Files::Exists(path)) return onDone(true);
    FileService::Upload(owner, server, {path}, RolePath(roleName),
                        [onDone](const Response& reply) { onDone(reply.ok); });
}

// The files of one download, gathered in memory.
struct Arrivals {
    Contents files;
    size_t awaited = requiredFiles.size() + optionalFiles.size() + 1;
    bool broken = false;  // A file that the server may well have did not arrive.
};

void Install(Contents files) {
    const auto account = files.extract(accountFile);
    std::erase_if(files, [](const auto& file) { return file.second.empty(); });
    const auto arrived = [&files](const char* name) { return files.contains(name); };
    if (!std::ranges::all_of(requiredFiles, arrived)) throw SaveError("存档不完整");
    const std::optional<SlotVerdict> verdict = JudgeSlot(files, false);
    if (verdict) verdict->RequireSummary();

    Stage(files);
    if (account && !account.mapped().empty() && RoleData::PublicData().ParseFromString(account.mapped())) {
        Require(Files::Write(PathConstant::GetPublicDataPath(), account.mapped()));
    }
    Commit(PathConstant::GetArchiveSavePath(downloadSlot));
}

bool Finish(Arrivals& arrivals) {
    if (arrivals.broken) return false;
    try {
        Install(std::move(arrivals.files));
    } catch (const SaveError& error) {
        Log::Error("downloadfile {}", error.what());
        return false;
    }
    ArchiveMgr::S->RefreshTitle();
    return true;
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
    if (nlohmann::json::parse(reply.body, watch, false).is_discarded() || Utf8::Length(day) < dateLength) return "";
    return Utf8::Substring(day, 0, dateLength);
}

}  // namespace

std::string ServerFolder(const std::string& roleName, int archiveNum) {
    return "/" + Utf8::Join(SlotPath(roleName, archiveNum), "/");
}

void Upload(Lifetime owner, const std::string& roleName, int archiveNum, Done onDone) {
    if (!ArchiveMgr::IsSlot(archiveNum)) return onDone(false);
    const auto parcel = std::make_shared<engine::TemporaryFolder>();
    std::vector<std::string> paths;
    try {
        paths = Pack(archiveNum, parcel->Path());
    } catch (const SaveError& error) {
        Log::Error("uploadfile {}", error.what());
        return onDone(false);
    }
    FileService::Upload(owner, server, paths, SlotPath(roleName, archiveNum),
                        [owner, roleName, onDone = std::move(onDone), parcel](const Response& reply) {
                            if (reply.ok) return UploadAccount(owner, roleName, onDone);
                            Log::Error("uploadfile {}", reply.error);
                            onDone(false);
                        });
}

void Download(Lifetime owner, const std::string& roleName, int archiveNum, Done onDone) {
    if (!ArchiveMgr::IsSlot(archiveNum)) return onDone(false);
    const auto arrivals = std::make_shared<Arrivals>();
    const auto fetch = [&](const ServerPath& folder, const char* name) {
        FileService::Download(owner, server, Below(folder, name), [arrivals, name, onDone](const Response& reply) {
            if (reply.ok) {
                arrivals->files[name] = reply.body;
            } else {
                Log::Error("downloadfile {}", reply.error);
                PanelMgr::Instance().OpenFloatWindow("下载存档出错" + Text::Escape(reply.error));
                arrivals->broken |= reply.status != FileService::notFound;
            }
            if (--arrivals->awaited == 0) onDone(Finish(*arrivals));
        });
    };
    for (const char* name : requiredFiles) fetch(SlotPath(roleName, archiveNum), name);
    for (const char* name : optionalFiles) fetch(SlotPath(roleName, archiveNum), name);
    fetch(RolePath(roleName), accountFile);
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
