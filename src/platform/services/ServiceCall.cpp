#include "platform/services/ServiceCall.h"

#include "engine/Engine.h"
#include "platform/services/Device.h"

namespace ServiceCall {
namespace {

void Deliver(Lifetime owner, engine::Http::Response response, Reply onReply) {
    if (!onReply) return;
    Timer::NextFrame(owner, [response = std::move(response), onReply = std::move(onReply)] { onReply(response); });
}

}  // namespace

void Send(Lifetime owner, const engine::Http::Request& request, Reply onReply) {
    if (!Device::Current().IsOnline()) return Fail(owner, "no connection", std::move(onReply));
    engine::Http::Send(owner, request, std::move(onReply));
}

void Answer(Lifetime owner, std::string body, Reply onReply) {
    Deliver(owner, {.ok = true, .status = 200, .body = std::move(body)}, std::move(onReply));
}

void Fail(Lifetime owner, std::string error, Reply onReply, int status) {
    Deliver(owner, {.status = status, .error = std::move(error)}, std::move(onReply));
}

}  // namespace ServiceCall
