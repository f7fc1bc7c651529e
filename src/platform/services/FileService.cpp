/*
 * Moves files to and from one of two servers, or a folder under the data directory when the chosen
 * server has no host. Upload and Download both let Refusal turn a request away first and then
 * branch on HostOf. Refusals and local results go back through ServiceCall's Fail and Answer, so a
 * caller handles them like a server's reply.
 */
#include "platform/services/FileService.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "platform/services/ServiceCall.h"
#include "platform/services/Settings.h"
#include "shell/util/Utf8.h"

namespace FileService {
namespace {

using engine::Http::FormField;

constexpr float uploadTimeout = 120;
// A file may take its time as long as it keeps coming; the wait for a free connection does not count.
constexpr float downloadStall = 3;
constexpr float downloadTimeout = 120;

const std::string& HostOf(Server server) {
    const Settings::Hosts& hosts = Settings::Current().hosts;
    return server == Server::SaveTransfer ? hosts.web : hosts.contribution;
}

const char* NameOf(Server server) {
    return server == Server::SaveTransfer ? "存档服务器" : "捏脸上传服务器";
}

// Gives the reason to fail before a file or connection is touched, or none when the request may go
// on. The empty path needs its own test, because all_of holds for no segments at all.
std::optional<std::string> Refusal(Server server, const ServerPath& path) {
    const Settings::Failures& fail = Settings::Current().fail;
    if (server == Server::SaveTransfer ? fail.saveTransfer : fail.avatarUpload) return "no connection";
    if (path.empty() || !std::ranges::all_of(path, Files::IsPlainName)) return "not a plain name";
    return std::nullopt;
}

// The segments {"Archives", "a", "archives_0"} give LocalServer/Archives/a/archives_0 in the data
// directory. The server is no part of the path, so both share one tree.
std::string LocalPath(const ServerPath& path) {
    return Files::DataDir() + "/LocalServer/" + Utf8::Join(path, "/");
}

void StoreLocally(Lifetime owner, const std::vector<FormField>& files, const ServerPath& folder, Reply onReply) {
    for (const FormField& file : files) {
        // The first file that cannot be written ends the upload with an error; those written
        // before it stay.
        if (!Files::Write(LocalPath(folder) + "/" + file.fileName, file.value)) {
            return ServiceCall::Fail(owner, Files::LastError(), std::move(onReply));
        }
    }
    ServiceCall::Answer(owner, "", std::move(onReply));
}

}  // namespace

void Upload(Lifetime owner, Server server, const std::vector<std::string>& localFiles, const ServerPath& folder,
            Reply onReply) {
    if (const auto refusal = Refusal(server, folder)) return ServiceCall::Fail(owner, *refusal, std::move(onReply));
    if (localFiles.empty()) return ServiceCall::Fail(owner, "nothing to upload", std::move(onReply));

    // All files are read before the first is sent or stored, so one unreadable file fails the
    // upload with nothing changed.
    std::vector<FormField> files;
    for (const std::string& path : localFiles) {
        std::optional<std::string> bytes = Files::Read(path);
        if (!bytes) return ServiceCall::Fail(owner, Files::LastError(), std::move(onReply));
        // "saves/a.bin" is sent as "a.bin". Without a slash rfind gives npos, which wraps to 0
        // when 1 is added, and the whole text is the name.
        files.push_back({"files[]", std::move(*bytes), path.substr(path.rfind('/') + 1)});
    }
    if (HostOf(server).empty()) return StoreLocally(owner, files, folder, std::move(onReply));

    engine::Http::Request request{.url = HostOf(server) + "/mobile.php/file/uploadNoExt",
                                  .timeoutSeconds = uploadTimeout};
    for (FormField& file : files) {
        request.form.push_back(std::move(file));
        request.form.push_back({"path", "/" + Utf8::Join(folder, "/"), ""});
    }
    ServiceCall::Send(owner, request, [server, onReply = std::move(onReply)](const engine::Http::Response& reply) {
        if (!reply.ok) Log::Error("{}没有收下文件：{}", NameOf(server), ServiceCall::Failure(reply));
        // The lambda around it is never empty, so an empty onReply has to be caught here.
        if (onReply) onReply(reply);
    });
}

void Download(Lifetime owner, Server server, const ServerPath& file, const Limit& limit, Reply onReply) {
    if (const auto refusal = Refusal(server, file)) return ServiceCall::Fail(owner, *refusal, std::move(onReply));

    if (std::string url = HostOf(server); !url.empty()) {
        // Segments are encoded one by one so that the slashes between them stay separators.
        for (const std::string& segment : file) url += "/" + engine::Http::PercentEncode(segment);
        const engine::Http::Request request{.url = url,
                                            .timeoutSeconds = downloadTimeout,
                                            .stallSeconds = downloadStall,
                                            .maxBytes = limit.fileBytes,
                                            .allowance = limit.together};
        ServiceCall::Send(owner, request, std::move(onReply));
    } else if (Files::Exists(LocalPath(file)) && std::cmp_greater(Files::Size(LocalPath(file)), limit.fileBytes)) {
        ServiceCall::Fail(owner, tooLarge, std::move(onReply));
    } else if (std::optional<std::string> bytes = Files::Read(LocalPath(file))) {
        ServiceCall::Answer(owner, std::move(*bytes), std::move(onReply));
    } else {
        ServiceCall::Fail(owner, "no such file", std::move(onReply), notFound);
    }
}

}  // namespace FileService
