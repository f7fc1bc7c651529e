#include "platform/services/ServiceCall.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "platform/services/Device.h"

namespace ServiceCall {
namespace {

void Deliver(Lifetime owner, engine::Http::Response response, Reply onReply) {
    if (!onReply) return;
    // The reply and the callback move into the closure because both must outlive this call.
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

std::string Failure(const engine::Http::Response& reply) {
    if (reply.error == engine::Http::redirectedElsewhere) return "服务器把请求转给了别的服务器，游戏没有跟过去";
    // The order of the tests decides which reason wins: a 404 whose body was also cut short is
    // reported by its status. Status 0, the default of Fail, skips this line.
    if (reply.status != 0 && reply.status / 100 != 2) return fmt::format("服务器答复出错（HTTP {}）", reply.status);
    if (reply.error == engine::Http::tooLarge) return "服务器的答复过大";
    if (reply.error == engine::Http::cutShort) return "服务器答复到一半时连接断开了";
    if (reply.error == engine::Http::timedOut) return "服务器答复超时";
    if (reply.ok || reply.error == engine::Http::garbled) return "服务器的答复无法读取";
    if (reply.error == engine::Http::untrusted) return fmt::format("服务器{}的证书无法验证", reply.host);
    return "连不上服务器";
}

}  // namespace ServiceCall
