/*
 * Runs the system's openssl as a child process with a self-signed certificate, and learns what it
 * does from the file that its standard output goes to. The constructor makes the certificate,
 * spawns the child and waits until the child has printed its port. The write end of a pipe to the
 * child's standard input stays open for as long as the server is needed; Stop closes it and gives
 * back the output.
 */
#include "support/UntrustedServer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/Files.h"

namespace {

// The server keeps real time, not the game's.
bool Within(const std::function<bool()>& done) {
    // At most 100 waits of a tenth of a second, so about ten seconds.
    for (int tenth = 0; tenth < 100 && !done(); ++tenth) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return done();
}

}  // namespace

bool UntrustedServer::Available() {
    return std::system("openssl version >/dev/null 2>&1") == 0;
}

UntrustedServer::UntrustedServer(const std::string& folder) : output(folder + "/served") {
    const std::string cert = folder + "/cert.pem";
    const std::string key = folder + "/key.pem";
    if (std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                     "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
                     key + " -out " + cert + " 2>/dev/null")
                        .c_str()) != 0) {
        ADD_FAILURE() << "openssl made no certificate";
        return;
    }
    int pipe[2];
    if (::pipe(pipe) != 0) {
        ADD_FAILURE() << "no pipe for the server's input";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[0], 0);
    // A copy of the write end left open in the child would keep its input from ending when the
    // parent closes its own.
    posix_spawn_file_actions_addclose(&actions, pipe[1]);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Port 0 lets the system choose a free port, which is why the real one has to be read from the
    // output.
    std::vector<const char*> arguments{"openssl", "s_server",    "-cert",    cert.c_str(), "-key", key.c_str(),
                                       "-accept", "127.0.0.1:0", "-naccept", "1",          nullptr};
    const int spawned =
        ::posix_spawnp(&server, "openssl", &actions, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[0]);
    input = pipe[1];
    if (spawned != 0) {
        // A failed spawn leaves the pid unspecified; zero tells Stop that there is no child to
        // wait for.
        server = 0;
        ADD_FAILURE() << "openssl did not start";
        return;
    }
    const std::string accepting = "ACCEPT 127.0.0.1:";
    // Until the words appear the inner find gives npos, and a search from there finds nothing; so
    // a missing line and a half-written one both keep the wait going.
    if (!Within([&] { return Served().find('\n', Served().find(accepting)) != std::string::npos; })) {
        ADD_FAILURE() << "openssl did not say where it listens";
        return;
    }
    const std::string port = Served().substr(Served().find(accepting) + accepting.size());
    url = "https://127.0.0.1:" + port.substr(0, port.find('\n'));
}

UntrustedServer::~UntrustedServer() {
    Stop();
}

std::string UntrustedServer::Stop() {
    if (input >= 0) ::close(input);
    input = -1;
    if (server != 0 && !Within([&] { return ::waitpid(server, nullptr, WNOHANG) == server; })) {
        ::kill(server, SIGTERM);
        ::waitpid(server, nullptr, 0);
    }
    server = 0;
    return Served();
}

std::string UntrustedServer::Served() const {
    return engine::Files::Read(output).value_or("");
}
