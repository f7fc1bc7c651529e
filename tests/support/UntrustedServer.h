#pragma once

#include <sys/types.h>

#include <string>

// An HTTPS server on 127.0.0.1 whose certificate nobody vouches for, made afresh for it. The server is the system's
// openssl, which takes one connection and writes out whatever a client sends it.
class UntrustedServer {
public:
    static bool Available();  // The system has an openssl to serve from.

    // Its certificate and what it writes are kept in the folder.
    explicit UntrustedServer(const std::string& folder);
    ~UntrustedServer();
    UntrustedServer(const UntrustedServer&) = delete;
    UntrustedServer& operator=(const UntrustedServer&) = delete;

    // "https://127.0.0.1:<port>", or empty when it did not start, which has failed the test.
    const std::string& Url() const { return url; }
    // Stops it, and gives what it wrote: the connections it took, and any request it was sent.
    std::string Stop();

private:
    std::string Served() const;

    std::string output;
    std::string url;
    int input = -1;  // Held open, as the server stops at the end of its input.
    pid_t server = 0;
};
