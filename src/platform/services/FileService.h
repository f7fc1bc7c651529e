#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/device/Http.h"

// The servers that keep the players' files. Without a host in the settings, a folder in the data directory stands in.
// Replies come in a later frame. A server path is given as its segments, such as {"Archives", name, "archives_0"};
// a segment that is no plain name fails the request.
namespace FileService {

// The status of a download whose file the server does not have.
inline constexpr int notFound = 404;
// The errors of a reply that did not come whole, where no HTTP status tells it.
inline constexpr const char* cutShort = engine::Http::cutShort;
inline constexpr const char* tooLarge = engine::Http::tooLarge;
inline constexpr const char* timedOut = engine::Http::timedOut;
inline constexpr const char* redirectedElsewhere = engine::Http::redirectedElsewhere;

enum class Server { SaveTransfer, AvatarUpload };

using ServerPath = std::vector<std::string>;
using Reply = std::function<void(const engine::Http::Response&)>;

// How much a download may bring: the file, and the set it belongs to, when there is one.
struct Limit {
    size_t fileBytes;
    std::shared_ptr<engine::Http::Allowance> together;
};

// Sends local files into one server folder, each under its own file name.
void Upload(engine::Lifetime owner, Server server, const std::vector<std::string>& localFiles, const ServerPath& folder,
            Reply onReply);
// The reply's body is the file. One that would pass the limit fails as tooLarge as soon as it does.
void Download(engine::Lifetime owner, Server server, const ServerPath& file, const Limit& limit, Reply onReply);

}  // namespace FileService
