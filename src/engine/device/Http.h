#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"

// Web requests. The reply always comes in a later frame step, exactly once, unless its owner is gone by then.
namespace engine::Http {

struct FormField {
    std::string name;
    std::string value;
    std::string fileName;  // Not empty: the value is a file's bytes.
};

// Bytes that several requests draw on together, such as the files of one download: each byte that comes for any of
// them is taken from it, and the one whose bytes it cannot cover fails as too large.
struct Allowance {
    size_t bytes;
};

// A GET, unless it has a body or a (multipart) form. Only http and https addresses are fetched, and a redirect is
// followed only within the same scheme, host and port: one that leads elsewhere fails the request. No cookie is kept or
// sent, and no compression is asked for, so the bytes counted are the bytes that come.
struct Request {
    std::string url;
    float timeoutSeconds = 10;  // For the whole answer, from the call on.
    // Not 0: the request also fails when no byte has moved for so long, counted from the moment its connection begins
    // to open.
    float stallSeconds = 0;
    // The longest body taken. A reply that promises or brings more fails as too large the moment it does, and what came
    // of it is dropped.
    size_t maxBytes = 64 << 10;
    std::shared_ptr<Allowance> allowance;  // When set, the body is also taken from it.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::vector<FormField> form;
    std::function<void(float)> onProgress;  // Each frame of a download whose size is known: the share that has come.
};

struct Response {
    bool ok = false;  // A whole answer with a 2xx status.
    int status = 0;   // 0 when no server answered.
    std::string body;
    std::string error;  // One of those below, or "HTTP " and the status, or "no connection".
    std::string host;   // The server that was asked, by the name its address gives; empty for a local stand-in.
};

// Why a request failed, where it is not the server's status.
inline constexpr const char* timedOut = "the request timed out";
inline constexpr const char* tooLarge = "the reply is too large";
inline constexpr const char* cutShort = "the reply was cut short";
inline constexpr const char* redirectedElsewhere = "a redirect to another server";
inline constexpr const char* garbled = "the reply is not an HTTP answer";
inline constexpr const char* untrusted = "the server's certificate does not verify";

void Send(Lifetime owner, const Request& request, std::function<void(const Response&)> onReply);

// For one path segment or query value.
std::string PercentEncode(std::string_view text);

}  // namespace engine::Http
