#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A tiny web server on 127.0.0.1, for tests of the real HTTP client. Each connection is answered on a thread of its
// own, as a real server answers several clients at once.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  // Path and query, as sent.
        std::string head;
        std::string body;
    };
    // Bodies that no honest server sends: each goes on until the client hangs up, or inflates past a gigabyte.
    enum class Flood {
        None,
        Chunked,     // Chunk after chunk, never the last.
        Unmeasured,  // Neither a length nor chunks: the body ends when the connection does, which is never.
        Gzip,        // A gigabyte of zeros, compressed to about a megabyte, sent with Content-Encoding: gzip.
    };
    struct Reply {
        int status = 200;  // 0: never answer.
        std::string body;
        std::string location;  // Not empty: sent as the Location header, for a redirect.
        size_t repeat = 1;     // The body is sent so many times over, as one, without being held whole.
        // The length that the head promises, when it is not the body's; the connection closes after the body either
        // way.
        std::optional<size_t> promised;
        Flood flood = Flood::None;  // Sent in place of the body.
        std::string cookie;         // Not empty: sent as the Set-Cookie header.
        double delaySeconds = 0;    // The time taken to think before answering.
        // Sent in place of the whole answer, byte for byte: an empty one is a close before any byte.
        std::optional<std::string> raw;
        bool reset = false;  // The connection ends with a reset rather than a close.
    };

    explicit LoopbackServer(std::function<Reply(const Request&)> answer);
    // Makes the compressed gigabyte of a gzip flood ahead: made inside a handler, it would hold that first answer back
    // for seconds on a busy machine, long enough to pass for a stalled server.
    static void MakeFloods();
    ~LoopbackServer();

    // "http://127.0.0.1:<port>"
    const std::string& Url() const { return url; }
    std::vector<Request> Requests() const;

private:
    void Serve();
    void Handle(int client);
    void Send(int client, const Reply& reply);

    std::function<Reply(const Request&)> answer;
    int listener;
    std::string url;
    std::atomic<bool> closing = false;
    mutable std::mutex mutex;
    std::vector<int> clients;  // Every connection accepted, closed only at the end, so that none is answered twice.
    std::vector<Request> requests;
    std::vector<std::thread> handlers;
    bool serving = false;  // The serving thread has started, and so holds nothing that a fork would copy half made.
    int busyHandlers = 0;
    std::condition_variable idle;  // Told each time a handler is done.
    std::thread thread;

    friend struct ForkGuard;
};
