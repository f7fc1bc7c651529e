#include "platform/services/FileService.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/services/ServiceCall.h"
#include "platform/services/Settings.h"
#include "shell/util/Utf8.h"

namespace FileService {
namespace {

using engine::Http::FormField;

constexpr float uploadTimeout = 120;
constexpr float downloadTimeout = 3;

const std::string& HostOf(Server server) {
    const Settings::Hosts& hosts = Settings::Current().hosts;
    return server == Server::SaveTransfer ? hosts.web : hosts.contribution;
}

std::optional<std::string> Refusal(Server server, const ServerPath& path) {
    const Settings::Failures& fail = Settings::Current().fail;
    if (server == Server::SaveTransfer ? fail.saveTransfer : fail.avatarUpload) return "no connection";
    if (path.empty() || !std::ranges::all_of(path, Files::IsPlainName)) return "not a plain name";
    return std::nullopt;
}

std::string LocalPath(const ServerPath& path) {
    return Files::DataDir() + "/LocalServer/" + Utf8::Join(path, "/");
}

void StoreLocally(Lifetime owner, const std::vector<FormField>& files, const ServerPath& folder, Reply onReply) {
    for (const FormField& file : files) {
        if (!Files::Write(LocalPath(folder) + "/" + file.fileName, file.value)) {
            return ServiceCall::Fail(owner, Files::LastError(), std::move(onReply));
        }
    }
    ServiceCall::Answer(owner, "", std::move(onReply));
}

// A reply that stopped after its status said that all was well lost its connection on the way. One that the HTTP
// client gave up before its time was up had grown past the client's cap, though the client tells both as a time-out.
Reply Telling(Reply onReply, double deadline) {
    return [onReply = std::move(onReply), deadline](const engine::Http::Response& reply) {
        engine::Http::Response told = reply;
        if (!reply.ok && reply.status / 100 == 2) told.error = cutShort;
        if (!reply.ok && reply.status == 0 && reply.error == timedOut && Frame::Time() <= deadline) {
            told.error = tooLarge;
        }
        onReply(told);
    };
}

}  // namespace

void Upload(Lifetime owner, Server server, const std::vector<std::string>& localFiles, const ServerPath& folder,
            Reply onReply) {
    if (const auto refusal = Refusal(server, folder)) return ServiceCall::Fail(owner, *refusal, std::move(onReply));
    if (localFiles.empty()) return ServiceCall::Fail(owner, "nothing to upload", std::move(onReply));

    std::vector<FormField> files;
    for (const std::string& path : localFiles) {
        std::optional<std::string> bytes = Files::Read(path);
        if (!bytes) return ServiceCall::Fail(owner, Files::LastError(), std::move(onReply));
        files.push_back({"files[]", std::move(*bytes), path.substr(path.rfind('/') + 1)});
    }
    if (HostOf(server).empty()) return StoreLocally(owner, files, folder, std::move(onReply));

    engine::Http::Request request{.url = HostOf(server) + "/mobile.php/file/uploadNoExt",
                                  .timeoutSeconds = uploadTimeout};
    for (FormField& file : files) {
        request.form.push_back(std::move(file));
        request.form.push_back({"path", "/" + Utf8::Join(folder, "/"), ""});
    }
    ServiceCall::Send(owner, request, Telling(std::move(onReply), Frame::Time() + uploadTimeout));
}

void Download(Lifetime owner, Server server, const ServerPath& file, Reply onReply) {
    if (const auto refusal = Refusal(server, file)) return ServiceCall::Fail(owner, *refusal, std::move(onReply));

    if (std::string url = HostOf(server); !url.empty()) {
        for (const std::string& segment : file) url += "/" + engine::Http::PercentEncode(segment);
        ServiceCall::Send(owner, {.url = url, .timeoutSeconds = downloadTimeout},
                          Telling(std::move(onReply), Frame::Time() + downloadTimeout));
    } else if (std::optional<std::string> bytes = Files::Read(LocalPath(file))) {
        ServiceCall::Answer(owner, std::move(*bytes), std::move(onReply));
    } else {
        ServiceCall::Fail(owner, "no such file", std::move(onReply), notFound);
    }
}

}  // namespace FileService
