#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <thread>

#include "engine/Engine.h"
#include "engine/device/Desktop.h"
#include "engine/device/Http.h"
#include "engine/device/Sound.h"
#include "playtest/Player.h"
#include "support/LoopbackServer.h"
#include "support/PeakMemory.h"
#include "support/UntrustedServer.h"

namespace {

namespace Http = engine::Http;
using testing::HasSubstr;
using testing::Not;

Http::Response Fetch(const Http::Request& request) {
    std::optional<Http::Response> response;
    Http::Send(Lifetime::Forever(), request, [&](const Http::Response& reply) { response = reply; });
    EXPECT_FALSE(response) << "answered inside the call";
    Player::WaitUntil([&] { return response.has_value(); }, "the reply");
    return *response;
}

TEST(Http, AnswersFailuresAndTimeOuts) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{std::stoi(request.target.substr(1)), "你好"};
    });
    EXPECT_EQ(Fetch({server.Url() + "/200"}).body, "你好");
    EXPECT_FALSE(Fetch({server.Url() + "/500"}).ok);
    EXPECT_THAT(Fetch({.url = server.Url() + "/0", .timeoutSeconds = 0.3F}).error, HasSubstr("timed out"));
    EXPECT_FALSE(Fetch({"file://localhost" + Files::AssetDir() + "/icon.svg"}).ok);

    EXPECT_TRUE(Fetch({.url = server.Url() + "/200", .form = {{"file", std::string("a\0b", 3), "save"}}}).ok);
    EXPECT_THAT(server.Requests().back().body, HasSubstr(std::string("filename=\"save\"\r\n\r\na\0b", 22)));
}

// What a broken or hostile server sends ends the request with the words the services read, and only a whole answer
// brings its body, whatever its status: the identity lookup reads the body of an error.
TEST(Http, NamesWhatWentWrongWithAnAnswer) {
    using Reply = LoopbackServer::Reply;
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    struct Case {
        const char* what;
        Reply reply;
        int status;
        std::string error;  // Empty: the answer is whole, and ok where its status is.
        std::string body;
    };
    const std::vector<Case> cases{
        {"a close before any byte", {.raw = ""}, 0, "no connection"},
        {"a reset in the middle of the body",
         {.raw = ok + "Content-Length: 50\r\n\r\nhalf", .reset = true},
         200,
         Http::cutShort},
        {"a reset after a head without a length",
         {.raw = ok + "\r\n{\"time_long\": ", .reset = true},
         200,
         Http::cutShort},
        {"a close after a head without a length", {.raw = ok + "\r\nall"}, 200, "", "all"},
        {"an error cut short", {.raw = "HTTP/1.1 404 -\r\nContent-Length: 50\r\n\r\nhalf"}, 404, "HTTP 404"},
        {"a status line of garbage", {.raw = "SSH-2.0-server\r\n\r\n"}, 0, Http::garbled},
        {"a chunk of garbage", {.raw = ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\n"}, 200, Http::garbled},
        {"a head that never ends", {.raw = ok + "X-Pad: " + std::string(1 << 20, 'p')}, 200, Http::tooLarge},
        {"interim answers first",
         {.raw = "HTTP/1.1 100 -\r\n\r\nHTTP/1.1 103 -\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nok"},
         200,
         "",
         "ok"},
        {"bytes after the body", {.raw = ok + "Content-Length: 2\r\n\r\nokHTTP/1.1 500 -\r\n\r\n"}, 200, "", "ok"},
        {"the body of an error", {404, "{\"message\": \"查无此人\"}"}, 404, "HTTP 404", "{\"message\": \"查无此人\"}"},
        {"a redirect to what is no address", {302, "", "http://[zz"}, 302, Http::redirectedElsewhere},
        {"a redirect to itself", {302, "", "/case/12"}, 302, "HTTP 302"},
    };
    const LoopbackServer server([&cases](const LoopbackServer::Request& request) {
        return cases.at(std::stoul(request.target.substr(request.target.rfind('/') + 1))).reply;
    });
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& c = cases[index];
        const Http::Response response =
            Fetch({.url = fmt::format("{}/case/{}", server.Url(), index), .timeoutSeconds = 5});
        EXPECT_EQ(response.ok, c.error.empty()) << c.what;
        EXPECT_EQ(response.status, c.status) << c.what;
        EXPECT_EQ(response.error, c.error) << c.what;
        EXPECT_EQ(response.body, c.body) << c.what;
    }
}

// The request goes out as it was asked: its target with the encoding it was given and without its fragment, the
// server's port in the Host line, the body's length; a header that would end the head early is never sent.
TEST(Http, SendsTheRequestAsAsked) {
    const LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "ok"}; });
    const std::string target = "/a%2Fb/%E5%A2%A8%3F%23?q=%2B%26%3D&r=%E4%BD%A0";
    EXPECT_TRUE(Fetch({server.Url() + target + "#part"}).ok);
    EXPECT_TRUE(Fetch({.url = server.Url() + "/form", .body = "a=1&b=2"}).ok);
    const std::string injected = "t\r\nX-Other: 1\r\n\r\nGET /smuggled HTTP/1.1";
    using Header = std::pair<std::string, std::string>;
    for (const Header& header : {Header{"X-Token", injected}, Header{injected, "t"}}) {
        const Http::Response refused = Fetch({.url = server.Url() + "/token", .headers = {header}});
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.status, 0);
    }

    const std::vector<LoopbackServer::Request> received = server.Requests();
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].target, target);
    EXPECT_THAT(received[0].head,
                HasSubstr("\r\nHost: " + server.Url().substr(std::string("http://").size()) + "\r\n"));
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_THAT(received[1].head, HasSubstr("\r\nContent-Length: 7\r\n"));
    EXPECT_EQ(received[1].body, "a=1&b=2");
}

// A redirect may move within the server that was asked, never to another scheme, host or port.
TEST(Http, FollowsARedirectOnlyWithinItsServer) {
    const LoopbackServer elsewhere([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "别处"}; });
    std::string self;
    const LoopbackServer server([&self](const LoopbackServer::Request& request) {
        if (request.target == "/landed") return LoopbackServer::Reply{200, "到了"};
        const size_t cut = request.target.find('/', 1);
        return LoopbackServer::Reply{std::stoi(request.target.substr(1, cut)), "", request.target.substr(cut + 1)};
    });
    self = server.Url();
    const std::string port = self.substr(self.rfind(':'));
    const std::vector<std::tuple<int, std::string, bool>> cases{{302, elsewhere.Url() + "/x", false},
                                                                {307, elsewhere.Url() + "/x", false},
                                                                {301, "http://localhost" + port + "/landed", false},
                                                                {308, "https" + self.substr(4) + "/landed", false},
                                                                {302, self + "/landed", true},
                                                                {307, "/landed", true},
                                                                {303, "/landed", true},
                                                                {302, "", false}};
    for (const auto& [status, location, followed] : cases) {
        for (const bool withForm : {false, true}) {
            Http::Request request{.url = fmt::format("{}/{}/{}", self, status, location), .timeoutSeconds = 3};
            if (withForm) request.form = {{"file", "私密", "save"}};
            const Http::Response response = Fetch(request);
            EXPECT_EQ(response.ok, followed) << status << " " << location;
            EXPECT_EQ(response.body, followed ? "到了" : "") << status << " " << location;
            if (!followed) {
                EXPECT_EQ(response.status, status) << location;
                EXPECT_THAT(response.error, HasSubstr(location.empty() ? "HTTP 302" : "redirect")) << location;
            }
        }
    }
    EXPECT_TRUE(elsewhere.Requests().empty());
    const std::vector<LoopbackServer::Request> received = server.Requests();
    EXPECT_TRUE(std::ranges::any_of(received, [](const LoopbackServer::Request& request) {
        return request.target == "/landed" && request.body.find("私密") != std::string::npos;
    })) << "a 307 sends the form again to where it leads";
    EXPECT_EQ(std::ranges::count_if(received,
                                    [](const LoopbackServer::Request& request) {
                                        return request.target == "/landed" && request.method == "POST";
                                    }),
              1)
        << "after a form, a 302 and a 303 ask again with a GET";
}

// However long or however compressed, a body is counted as it comes and the request stops at its cap.
TEST(Http, AReplyPastItsCapStopsThereWhateverTheServerSends) {
    using Flood = LoopbackServer::Flood;
    LoopbackServer::MakeFloods();
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        const std::map<std::string, LoopbackServer::Reply> replies{
            {"/chunked", {.flood = Flood::Chunked}},
            {"/unmeasured", {.flood = Flood::Unmeasured}},
            {"/gzip", {.flood = Flood::Gzip}},
            {"/promised", {.body = "short", .promised = 3 << 20}},
            {"/long", {.body = std::string(1 << 20, 'a'), .repeat = 4}},
            {"/whole", {.body = std::string(1 << 20, 'a'), .repeat = 2}},
            {"/moved", {302, std::string(2 << 10, 'm'), "/file"}},
            {"/file", {.body = std::string(1 << 10, 'f')}}};
        return replies.at(request.target);
    });
    for (const char* target : {"/chunked", "/unmeasured", "/gzip", "/promised", "/long"}) {
        const Http::Response response =
            Fetch({.url = server.Url() + target, .timeoutSeconds = 60, .maxBytes = 512 << 10});
        EXPECT_EQ(response.error, Http::tooLarge) << target;
        EXPECT_TRUE(response.body.empty()) << target;
    }
    // Under a cap that its wire bytes fit, a compressed body comes as it was sent, and is not inflated.
    const std::string compressed =
        Fetch({.url = server.Url() + "/gzip", .timeoutSeconds = 60, .maxBytes = 64 << 20}).body;
    EXPECT_TRUE(compressed.starts_with("\x1f\x8b"));
    EXPECT_LT(compressed.size(), 2U << 20);
    EXPECT_EQ(Fetch({.url = server.Url() + "/whole", .maxBytes = 2 << 20}).body.size(), 2U << 20);

    // Requests that draw on one allowance fail together once it is spent, at a few at a time.
    const auto allowance = std::make_shared<Http::Allowance>(3 << 20);
    int tooLarge = 0;
    int replies = 0;
    for (int file = 0; file < 9; ++file) {
        Http::Send(Lifetime::Forever(), {.url = server.Url() + "/chunked", .maxBytes = 2 << 20, .allowance = allowance},
                   [&](const Http::Response& reply) { tooLarge += reply.error == Http::tooLarge, ++replies; });
    }
    Player::WaitUntil([&] { return replies == 9; }, "the replies");
    EXPECT_EQ(tooLarge, 9);
    EXPECT_LT(allowance->bytes, 1U << 20);
    // A file that the allowance just covers comes whole, and what a redirect says of itself is no part of it.
    for (const char* target : {"/file", "/moved"}) {
        const auto exact = std::make_shared<Http::Allowance>(1 << 10);
        EXPECT_TRUE(Fetch({.url = server.Url() + target, .allowance = exact}).ok) << target;
        EXPECT_EQ(exact->bytes, 0U) << target;
    }

    std::cout << "peak memory: " << PeakMegabytes() << " MB\n";
    if (peakIsBounded) {
        EXPECT_LT(PeakMegabytes(), 256);
    }
}

// No server learns another's cookies, nor gets its own back: the game keeps none.
TEST(Http, KeepsNoCookie) {
    const LoopbackServer setter([](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{.body = "ok", .cookie = "visit=secret; Path=/"};
    });
    const LoopbackServer other([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = "ok"}; });
    const std::string otherPort = other.Url().substr(other.Url().rfind(':'));
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(Fetch({setter.Url() + "/a"}).ok);
        EXPECT_TRUE(Fetch({other.Url() + "/b"}).ok);
        EXPECT_TRUE(Fetch({"http://localhost" + otherPort + "/c"}).ok);
    }
    for (const auto& request : setter.Requests()) EXPECT_THAT(request.head, Not(HasSubstr("secret")));
    for (const auto& request : other.Requests()) EXPECT_THAT(request.head, Not(HasSubstr("secret")));
}

// A stall counts from the moment a request's connection begins to open: the wait for a free connection is no stall.
TEST(Http, ASlowServerThatKeepsAnsweringIsNoStall) {
    const LoopbackServer slow(
        [](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = "file", .delaySeconds = 1.6}; });
    int whole = 0;
    int replies = 0;
    for (int file = 0; file < 9; ++file) {
        Http::Send(Lifetime::Forever(),
                   {.url = fmt::format("{}/{}", slow.Url(), file), .timeoutSeconds = 60, .stallSeconds = 3},
                   [&](const Http::Response& reply) { whole += reply.ok && reply.body == "file", ++replies; });
    }
    Player::WaitUntil([&] { return replies == 9; }, "the replies");
    EXPECT_EQ(whole, 9);

    const LoopbackServer silent([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.status = 0}; });
    EXPECT_EQ(Fetch({.url = silent.Url(), .timeoutSeconds = 60, .stallSeconds = 0.5F}).error, Http::timedOut);
}

// An HTTPS server whose certificate nobody vouches for is never asked anything: the game hangs up once it has seen the
// certificate, and says that it did not verify rather than that nobody answered.
TEST(Http, NeverSendsARequestToAServerWhoseCertificateDoesNotVerify) {
    if (!UntrustedServer::Available()) GTEST_SKIP() << "no openssl to serve from";
    UntrustedServer server(Files::DataDir());
    ASSERT_FALSE(server.Url().empty());
    // Time enough for a handshake on a loaded machine: the refusal comes the moment the certificate does.
    const Http::Response response = Fetch({.url = server.Url() + "/secret", .timeoutSeconds = 20});
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, Http::untrusted);
    EXPECT_EQ(response.host, "127.0.0.1");
    const std::string served = server.Stop();
    EXPECT_THAT(served, HasSubstr("1 server accepts")) << "the game reached the server";
    EXPECT_THAT(served, Not(HasSubstr("secret")));
}

TEST(Desktop, OpensOnlyWebAddresses) {
    EXPECT_FALSE(engine::Desktop::OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(engine::Desktop::OpenUrl(""));
    EXPECT_TRUE(engine::Desktop::OpenUrl("https://example.com/a"));
}

// The known answers, and a text longer than one block whose every byte counts.
TEST(Desktop, DigestsAsTheStandardGivesThem) {
    EXPECT_EQ(engine::Desktop::Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Desktop::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(engine::Desktop::Sha256(std::string(1'000'000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_EQ(engine::Desktop::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const std::string file = Files::DataDir() + "/a/b";
    ASSERT_TRUE(Files::Write(file, "old"));
    Files::SetGate([allowed = 1](const std::string&) mutable { return allowed-- > 0; });
    EXPECT_FALSE(Files::Write(file, "new"));
    Files::SetGate({});
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(Files::List(Files::DataDir() + "/a").size(), 1U);
}

// A file is on the disk before it takes its name, so that a crash leaves either the old file or the whole new one,
// whether its folder was there or had to be made first; only a file that is asked not to wait for the disk is not.
TEST(Files, AWriteIsFlushedBeforeItTakesItsName) {
    const std::string root = Files::DataDir();
    struct Case {
        const char* what;
        std::string path;
        bool flush;
    };
    const Case cases[] = {
        {"in a folder that is there", root + "/there", true},
        {"in a folder made for it", root + "/made/file", true},
        {"in folders made for it, one in another", root + "/made/in/turn/file", true},
        {"not to wait for the disk, in a folder made for it", root + "/unflushed/file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> flushed;
        Files::WatchFlushes([&flushed](const std::string& path) { flushed.push_back(path); });
        EXPECT_TRUE(Files::Write(c.path, "bytes", c.flush));
        Files::WatchFlushes({});
        EXPECT_EQ(Files::Read(c.path), "bytes");
        EXPECT_EQ(flushed, c.flush ? std::vector{c.path + ".part"} : std::vector<std::string>{});
    }
}

// Removing takes a folder with all it holds, folders within it too, but never what a link in it, or the path itself as
// a link, leads to; a missing path counts as removed.
TEST(Files, RemovingNeverFollowsALink) {
    const std::string root = Files::DataDir();
    const std::string outside = root + "/outside";
    ASSERT_TRUE(Files::Write(outside + "/kept", "kept"));
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        {"a folder of files", [](const std::string& p) { ASSERT_TRUE(Files::Write(p + "/a", "a")); }},
        {"a folder with a folder in it", [](const std::string& p) { ASSERT_TRUE(Files::Write(p + "/in/a", "a")); }},
        {"a folder with links to a folder and a file",
         [&](const std::string& p) {
             ASSERT_TRUE(Files::Write(p + "/a", "a"));
             ASSERT_EQ(::symlink(outside.c_str(), (p + "/to-folder").c_str()), 0);
             ASSERT_EQ(::symlink((outside + "/kept").c_str(), (p + "/to-file").c_str()), 0);
         }},
        {"a folder with a link that leads nowhere",
         [&](const std::string& p) {
             ASSERT_TRUE(Files::MakeFolder(p));
             ASSERT_EQ(::symlink((root + "/nowhere").c_str(), (p + "/to-nothing").c_str()), 0);
         }},
        {"a link to a folder", [&](const std::string& p) { ASSERT_EQ(::symlink(outside.c_str(), p.c_str()), 0); }},
        {"a link that leads nowhere",
         [&](const std::string& p) { ASSERT_EQ(::symlink((root + "/nowhere").c_str(), p.c_str()), 0); }},
        {"a file", [](const std::string& p) { ASSERT_TRUE(Files::Write(p, "a")); }},
        {"nothing", [](const std::string&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = root + "/removed";
        c.make(path);
        EXPECT_TRUE(Files::Remove(path));
        struct stat status {};
        EXPECT_NE(::lstat(path.c_str(), &status), 0);
        EXPECT_EQ(Files::Read(outside + "/kept"), "kept");
        EXPECT_EQ(Files::List(outside), std::vector<std::string>{"kept"});
    }
}

// A folder steps aside only where exchanging is not supported, never for another fault, and never over one that
// stepped aside before, which may be the only copy of what it held. A file system that lacks the flag answers EINVAL,
// one without the call ENOSYS, and some user-space ones EOPNOTSUPP.
TEST(Files, AFolderIsSteppedAsideOnlyWhereTheFileSystemCannotExchange) {
    const std::string fresh = Files::DataDir() + "/fresh";
    const std::string target = Files::DataDir() + "/target";
    struct Case {
        const char* what;
        int exchangeFault;  // What the exchange answers; 0 where it is really tried.
        bool freshThere;
        bool asideThere;
        int error;  // 0 where the new folder goes in.
        bool stepsAside;
    };
    const std::vector<Case> cases{
        {"an exchange", 0, true, false, 0, false},
        {"no exchange", EOPNOTSUPP, true, false, 0, true},
        {"a file system that lacks the flag", EINVAL, true, false, 0, true},
        {"a kernel without the call", ENOSYS, true, false, 0, true},
        {"another fault of the exchange", EIO, true, false, EIO, false},
        {"a folder in use", EBUSY, true, false, EBUSY, false},
        {"no new folder", 0, false, false, ENOENT, false},
        {"no new folder and no exchange", EOPNOTSUPP, false, false, ENOENT, true},
        {"no exchange, a folder aside already", EINVAL, true, true, EEXIST, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Files::Remove(target + ".old");
        Files::Remove(fresh);
        ASSERT_TRUE(Files::Write(target + "/file", "old"));
        EXPECT_TRUE(!c.freshThere || Files::Write(fresh + "/file", "new"));
        EXPECT_TRUE(!c.asideThere || Files::Write(target + ".old/file", "older"));
        bool steppedAside = false;
        Files::SetGate([&](const std::string& path) {
            steppedAside = steppedAside || path == target + ".old";
            return true;
        });
        Files::PretendExchangeFails(c.exchangeFault);
        const bool replaced = Files::ReplaceFolder(fresh, target);
        Files::PretendExchangeFails(0);
        Files::SetGate({});
        EXPECT_EQ(replaced, c.error == 0);
        EXPECT_THAT(Files::LastError(), testing::HasSubstr(c.error == 0 ? "" : std::strerror(c.error)));
        EXPECT_EQ(steppedAside, c.stepsAside);
        EXPECT_EQ(Files::Read(target + "/file"), c.error == 0 ? "new" : "old");
        EXPECT_EQ(Files::Read(target + ".old/file"), c.asideThere ? std::optional<std::string>("older") : std::nullopt);
        EXPECT_FALSE(Files::Exists(fresh) && c.error == 0);
    }
}

TEST(Prefs, SurviveARestart) {
    const std::string folder = Files::DataDir();
    Prefs::SetFloat("volume", 0.7F);
    Prefs::SetString("name", "墨白, \"a\"\n");
    Player::Step();
    Files::SetDataDir(folder + "/elsewhere");
    EXPECT_FALSE(Prefs::Has("volume"));
    Files::SetDataDir(folder);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.7F);
    EXPECT_EQ(Prefs::GetString("name"), "墨白, \"a\"\n");
    EXPECT_EQ(Prefs::GetInt("name", -1), -1);
}

struct Recording {
    float peak = 0;
    double weightedLength = 0;  // The centre of the sound's energy, in samples from its start.
};

// Sends the device's output to a wave file, as mono floats.
void RecordToAFile() {
    const std::string config = Files::DataDir() + "/alsoft.conf";
    Files::Write(config,
                 "drivers=wave\nchannels=mono\nsample-type=float32\n[wave]\nfile=" + Files::DataDir() + "/out.wav\n");
    ::setenv("ALSOFT_CONF", config.c_str(), 1);
}

// What came out of the device while `play` played; and the samples in a second.
std::vector<float> Recorded(const std::function<void()>& play, int* samplesPerSecond = nullptr) {
    EXPECT_TRUE(engine::SoundSource::OpenDevice());
    play();
    engine::SoundSource::CloseDevice();
    const std::string wave = Files::Read(Files::DataDir() + "/out.wav").value();
    constexpr size_t rateAt = 24;
    if (samplesPerSecond) std::memcpy(samplesPerSecond, wave.data() + rateAt, sizeof *samplesPerSecond);
    const size_t start = wave.find("data") + 8;
    std::vector<float> samples((wave.size() - start) / sizeof(float));
    std::memcpy(samples.data(), wave.data() + start, samples.size() * sizeof(float));
    return samples;
}

// Plays a clip through OpenAL's wave-file backend and measures what came out.
Recording Record(float volume, float pitch) {
    const std::vector<float> samples = Recorded([&] {
        engine::SoundSource source;
        source.SetVolume(volume);
        source.SetPitch(pitch);
        source.Play("Audition/effect/starAppear");
        std::this_thread::sleep_for(std::chrono::seconds(2));
    });
    Recording recording;
    double energy = 0, index = 0;
    for (const float sample : samples) {
        if (energy == 0 && std::abs(sample) < 1e-4F) continue;
        recording.peak = std::max(recording.peak, std::abs(sample));
        energy += sample * sample;
        recording.weightedLength += sample * sample * ++index;
    }
    recording.weightedLength /= energy;
    return recording;
}

TEST(Sound, PlaysAtTheAskedVolumeAndPitch) {
    RecordToAFile();
    const Recording plain = Record(1, 1);
    EXPECT_GT(plain.peak, 0.05);
    EXPECT_NEAR(Record(0.5F, 1).peak / plain.peak, 0.5, 0.02);
    EXPECT_NEAR(Record(1, 2).weightedLength / plain.weightedLength, 0.5, 0.02);
}

// The device holds a clip still with its node, from where it is or from its start: the 0.9 s clip is heard across
// the hold of 1.5 s when it began before, and after the hold when it began during it.
TEST(Sound, TheDeviceHoldsAClipStillWithItsNode) {
    using namespace std::chrono_literals;
    struct Case {
        bool playsBeforeTheHold;
        double heardFrom, heardFor;
    };
    RecordToAFile();
    for (const auto [playsBeforeTheHold, heardFrom, heardFor] : {Case{true, 0, 2.4}, Case{false, 1.8, 0.9}}) {
        SCOPED_TRACE(playsBeforeTheHold ? "before the hold" : "during the hold");
        int samplesPerSecond = 0;
        const std::vector<float> samples = Recorded(
            [&] {
                const Node layer = Node::Create("layer");
                engine::SoundSource source(Node::Create("beneath", layer));
                if (playsBeforeTheHold) source.Play("Audition/effect/starAppear");
                std::this_thread::sleep_for(0.3s);
                Owner asking;
                Stillness::Hold(Node::Create("front", layer), &asking);
                Player::Step();
                if (!playsBeforeTheHold) source.Play("Audition/effect/starAppear");
                std::this_thread::sleep_for(1.5s);
                asking.EndLifetime();
                Player::Step();
                std::this_thread::sleep_for(1.5s);
            },
            &samplesPerSecond);
        const auto heard = [](float sample) { return std::abs(sample) > 1e-4F; };
        const auto first = std::ranges::find_if(samples, heard);
        const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), heard).base();
        EXPECT_NEAR(static_cast<double>(first - samples.begin()) / samplesPerSecond, heardFrom, 0.2);
        EXPECT_NEAR(static_cast<double>(last - first) / samplesPerSecond, heardFor, 0.2);
    }
}

TEST(Sound, IsSilentWithoutADevice) {
    ::setenv("ALSOFT_DRIVERS", "wave", 1);  // With no file to write, it has no device.
    EXPECT_FALSE(engine::SoundSource::OpenDevice());
    engine::SoundSource source;
    source.Play("Audition/effect/hit");
    EXPECT_TRUE(source.IsPlaying());
    Player::Wait(2);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
