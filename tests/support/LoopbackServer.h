#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A tiny web server on 127.0.0.1, for tests of the real HTTP client. It answers on a thread of its own.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  // Path and query, as sent.
        std::string head;
        std::string body;
    };
    struct Reply {
        int status = 200;  // 0: never answer.
        std::string body;
        std::string location;  // Not empty: sent as the Location header, for a redirect.
        size_t repeat = 1;     // The body is sent so many times over, as one, without being held whole.
        // The length that the head promises, when it is not the body's; the connection closes after the body either
        // way.
        std::optional<size_t> promised;
    };

    explicit LoopbackServer(std::function<Reply(const Request&)> answer);
    ~LoopbackServer();

    // "http://127.0.0.1:<port>"
    const std::string& Url() const { return url; }
    std::vector<Request> Requests() const;

private:
    void Serve();
    void Handle(int client);

    std::function<Reply(const Request&)> answer;
    int listener;
    std::string url;
    std::vector<int> unanswered;
    mutable std::mutex mutex;
    std::vector<Request> requests;
    std::thread thread;
};
