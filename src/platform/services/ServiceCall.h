#pragma once

#include <functional>
#include <string>

#include "engine/device/Http.h"

// How every outside service is reached, whether a server or its local stand-in answers.
namespace ServiceCall {

using Reply = std::function<void(const engine::Http::Response&)>;

// A real request; it fails without leaving the device while that is offline.
void Send(engine::Lifetime owner, const engine::Http::Request& request, Reply onReply);

// A stand-in's answers, which come on the next frame as a server's would.
void Answer(engine::Lifetime owner, std::string body, Reply onReply);
void Fail(engine::Lifetime owner, std::string error, Reply onReply, int status = 0);

// Why a request failed, in words for the player: the server's status, or what became of the connection. Never the
// address, nor anything the server sent; only a certificate that does not verify names the host it was shown for.
std::string Failure(const engine::Http::Response& reply);

}  // namespace ServiceCall
