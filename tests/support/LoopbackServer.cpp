#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answerer)
    : answer(std::move(answerer)), listener(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(listener, generic, length) != 0 || ::listen(listener, 32) != 0)
        throw std::runtime_error("cannot listen");
    ::getsockname(listener, generic, &length);
    url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener, SHUT_RDWR);
    thread.join();
    ::close(listener);
    for (const int client : unanswered) ::close(client);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void LoopbackServer::Serve() {
    for (int client; (client = ::accept(listener, nullptr, nullptr)) >= 0;) Handle(client);
}

void LoopbackServer::Handle(int client) {
    const timeval patience{.tv_sec = 10};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string data;
    const auto readMore = [&] {
        char buffer[16384];
        const ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
        if (count > 0) data.append(buffer, static_cast<size_t>(count));
        return count > 0;
    };
    while (data.find("\r\n\r\n") == data.npos) {
        if (!readMore()) return unanswered.push_back(client);
    }
    Request request{.head = data.substr(0, data.find("\r\n\r\n") + 4)};
    std::istringstream(request.head) >> request.method >> request.target;
    const char* lengthLine = ::strcasestr(request.head.c_str(), "content-length:");
    const size_t total = request.head.size() + (lengthLine ? std::stoul(std::strchr(lengthLine, ':') + 1) : 0);
    while (data.size() < total && readMore()) continue;
    request.body = data.substr(request.head.size());

    const std::lock_guard lock(mutex);
    requests.push_back(request);
    const Reply reply = answer(request);
    if (reply.status == 0) return unanswered.push_back(client);
    const size_t length = reply.promised.value_or(reply.body.size() * reply.repeat);
    const std::string location = reply.location.empty() ? "" : "Location: " + reply.location + "\r\n";
    const std::string head = fmt::format("HTTP/1.1 {} -\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n",
                                         reply.status, location, length);
    bool open = ::send(client, head.data(), head.size(), MSG_NOSIGNAL) >= 0;
    for (size_t time = 0; open && time < reply.repeat; ++time) {
        open = ::send(client, reply.body.data(), reply.body.size(), MSG_NOSIGNAL) >= 0;
    }
    ::close(client);
}
