#include "support/LoopbackServer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <pthread.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

#include "support/PackedZeros.h"

namespace {

// A gigabyte of zeros in gzip, made once.
const std::string& InflatingBomb() {
    static const std::string bomb = PackedZeros(1 << 20, 1024, true);
    return bomb;
}

// How long a fork waits for the servers' connections to end before it copies the process all the same.
constexpr auto forkPatience = std::chrono::seconds(30);

}  // namespace

// Packs the gzip body ahead of its first use, so that no reply has to wait for it and children
// forked later inherit it.
void LoopbackServer::MakeFloods() {
    InflatingBomb();
}

// Every server in the process, held still across each fork.
struct ForkGuard {
    static inline std::mutex lock;
    static inline std::set<LoopbackServer*> servers;

    static void Prepare() {
        // Held until Resume, so no server can be added or removed during the fork.
        lock.lock();
        for (LoopbackServer* server : servers) {
            std::unique_lock held(server->mutex);
            // The wait releases the server's mutex, which handlers need in order to finish and
            // lower the count.
            if (!server->idle.wait_for(held, forkPatience, [server] { return server->busyHandlers == 0; })) {
                std::fputs("LoopbackServer: a connection is still being answered at a fork\n", stderr);
            }
            // At a count of zero the handlers are past their last use of the mutex, so joining
            // waits just for the threads to end. A forked child has no copy of them and could not
            // join them.
            for (std::thread& handler : server->handlers) handler.join();
            server->handlers.clear();
            held.release();  // Let go once the fork is done, in the parent and in the child.
        }
    }
    static void Resume() {
        for (LoopbackServer* server : servers) server->mutex.unlock();
        lock.unlock();
    }
    static void Add(LoopbackServer* server) {
        static std::once_flag installed;
        // Fork hooks cannot be taken back, so they are installed once per process and work on
        // whichever servers are registered at the time.
        std::call_once(installed, [] { ::pthread_atfork(Prepare, Resume, Resume); });
        const std::lock_guard held(lock);
        servers.insert(server);
    }
    static void Remove(LoopbackServer* server) {
        const std::lock_guard held(lock);
        servers.erase(server);
    }
};

namespace {

bool SendAll(int client, std::string_view bytes) {
    // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE and end the
    // process.
    return ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

}  // namespace

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answerer)
    : answer(std::move(answerer)), listener(::socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays zero, so the system picks a free one; it has to be read back before the url
    // is built.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(listener, generic, length) != 0 || ::listen(listener, 32) != 0)
        throw std::runtime_error("cannot listen");
    ::getsockname(listener, generic, &length);
    url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    thread = std::thread([this] { Serve(); });
    std::unique_lock held(mutex);
    idle.wait(held, [this] { return serving; });
    // Let go before Add takes ForkGuard's lock, because Prepare takes the two in the opposite
    // order and could otherwise deadlock.
    held.unlock();
    ForkGuard::Add(this);
}

LoopbackServer::~LoopbackServer() {
    ForkGuard::Remove(this);
    // Set first so that delays and floods stop; shutting down the listener then makes accept fail,
    // which ends Serve. Once that thread is joined the lists can no longer grow and are read
    // without the mutex.
    closing = true;
    ::shutdown(listener, SHUT_RDWR);
    thread.join();
    ::close(listener);
    // Wakes handlers blocked on their sockets. The descriptors are closed after the joins, so that
    // no handler uses a number that has been given to something else.
    for (const int client : clients) ::shutdown(client, SHUT_RDWR);
    for (std::thread& handler : handlers) handler.join();
    for (const int client : clients) ::close(client);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void LoopbackServer::Serve() {
    {
        const std::lock_guard held(mutex);
        serving = true;
        idle.notify_all();
    }
    for (int client; (client = ::accept(listener, nullptr, nullptr)) >= 0;) {
        const std::lock_guard lock(mutex);
        clients.push_back(client);
        // Counted before the thread starts and under the mutex, so a fork cannot take a new
        // connection for an idle server.
        ++busyHandlers;
        handlers.emplace_back([this, client] {
            Handle(client);
            const std::lock_guard done(mutex);
            --busyHandlers;
            idle.notify_all();
        });
    }
}

void LoopbackServer::Handle(int client) {
    // A client that goes silent frees its handler after 10 s without data.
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
        if (!readMore()) return;
    }
    // The four bytes of the blank line stay in the head, so the body begins right where the head
    // ends.
    Request request{.head = data.substr(0, data.find("\r\n\r\n") + 4)};
    std::istringstream(request.head) >> request.method >> request.target;
    const char* lengthLine = ::strcasestr(request.head.c_str(), "content-length:");
    // With an 80-byte head and a content length of 20, reading goes on to 100 bytes; without that
    // header the total is the head alone.
    const size_t total = request.head.size() + (lengthLine ? std::stoul(std::strchr(lengthLine, ':') + 1) : 0);
    while (data.size() < total && readMore()) continue;
    request.body = data.substr(request.head.size());

    Reply reply;
    {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        // The callback runs under the mutex, so answers are made one at a time, and it must not
        // call Requests(), which locks the same mutex.
        reply = answer(request);
    }
    const auto start = std::chrono::steady_clock::now();
    // Sleeping in short steps lets the destructor cut a long delay short.
    while (!closing && std::chrono::steady_clock::now() - start < std::chrono::duration<double>(reply.delaySeconds)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Status 0 leaves the connection open and silent, since the socket is closed in the
    // destructor.
    if (reply.status == 0 || closing) return;
    Send(client, reply);
    if (!reply.reset) {
        ::shutdown(client, SHUT_WR);
        return;
    }
    // A socket closed with a zero linger ends with a reset; its number stays taken, by an empty file, until the end.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(client, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    const int placeholder = ::open("/dev/null", O_RDONLY);
    ::dup2(placeholder, client);
    ::close(placeholder);
}

void LoopbackServer::Send(int client, const Reply& reply) {
    // Raw bytes go out as they are, with no status line or headers added.
    if (reply.raw) {
        SendAll(client, *reply.raw);
        return;
    }
    std::string head = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n", reply.status);
    if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
    if (!reply.cookie.empty()) head += "Set-Cookie: " + reply.cookie + "\r\n";
    const std::string block(1 << 16, 'x');
    // The size goes first in hexadecimal: 65536 bytes are announced as 10000. No closing zero-size
    // chunk is ever sent.
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", block.size(), block);
    bool open = true;
    switch (reply.flood) {
        case Flood::None:
            // A 10-byte body repeated 3 times announces 30 bytes unless `promised` says otherwise,
            // which lets a reply end short of its stated length.
            head +=
                fmt::format("Content-Length: {}\r\n\r\n", reply.promised.value_or(reply.body.size() * reply.repeat));
            open = SendAll(client, head);
            for (size_t time = 0; open && !closing && time < reply.repeat; ++time) open = SendAll(client, reply.body);
            break;
        case Flood::Chunked:
            open = SendAll(client, head + "Transfer-Encoding: chunked\r\n\r\n");
            while (open && !closing) open = SendAll(client, chunk);
            break;
        case Flood::Unmeasured:
            // With neither length nor chunks, the client can tell the end of the body just by the
            // connection closing.
            open = SendAll(client, head + "\r\n");
            while (open && !closing) open = SendAll(client, block);
            break;
        case Flood::Gzip:
            open = SendAll(client, head + fmt::format("Content-Encoding: gzip\r\nContent-Length: {}\r\n\r\n",
                                                      InflatingBomb().size()));
            if (open) SendAll(client, InflatingBomb());
            break;
    }
}
