#include "engine/device/Http.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <list>
#include <optional>

#if defined(__linux__)
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include "engine/core/Immortal.h"
#include "engine/device/HttpReader.h"
#include "engine/quick/Convert.h"
#include "engine/quick/Stage.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Steps.h"

// The game speaks HTTP/1.1 itself, one connection a request, on the main thread. Each connection reads at most a
// bounded buffer from the system at a time, and every byte goes through a reader that keeps no more than its bounds,
// so no answer, however long, however framed, is ever held past the cap of the request that asked for it.
namespace engine {
namespace {

// What a connection takes from the system before the game reads it.
constexpr qint64 readBufferBytes = 256 << 10;
// Within one server, a redirect is followed a few times; a loop of them is an answer of its own.
constexpr int mostRedirects = 10;

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

int PortOf(const QUrl& url) {
    return url.port(url.scheme() == "https" ? 443 : 80);
}

bool SameServer(const QUrl& one, const QUrl& other) {
    return one.scheme() == other.scheme() && one.host() == other.host() && PortOf(one) == PortOf(other);
}

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// A second hold on a connection's socket, so that how it ended can still be asked once the socket has been let go of:
// Qt reports a reset as it reports an orderly close, yet only the close says that a body without a length is whole.
class EndWatch {
public:
    EndWatch() = default;
    EndWatch(const EndWatch&) = delete;
    EndWatch& operator=(const EndWatch&) = delete;
    ~EndWatch() { Release(); }

    void Hold(qintptr socket) {
        Release();
#if defined(__linux__)
        if (socket >= 0) held = ::fcntl(static_cast<int>(socket), F_DUPFD_CLOEXEC, 0);
#else
        static_cast<void>(socket);
#endif
    }
    void Release() {
#if defined(__linux__)
        if (held >= 0) ::close(held);
#endif
        held = -1;
    }
    // Where the system cannot tell, a close is taken as orderly, as the socket reports it.
    bool WasReset() const {
#if defined(__linux__)
        tcp_info info{};
        socklen_t size = sizeof info;
        // A close from the other side leaves the connection waiting for ours; a reset ends it at once.
        return held >= 0 && ::getsockopt(held, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
               info.tcpi_state == TCP_CLOSE;
#else
        return false;
#endif
    }

private:
    int held = -1;
};

struct Call {
    Lifetime owner;
    std::function<void(const Http::Response&)> onReply;
    double deadline;
    float stallSeconds;
    size_t maxBytes;
    std::shared_ptr<Http::Allowance> allowance;
    std::function<void(float)> onProgress;

    // What is asked, kept whole so that a redirect within the server can ask it again.
    QUrl url;
    QByteArray method;
    std::vector<std::pair<std::string, std::string>> headers;
    QByteArray contentType;
    QByteArray payload;
    int redirects = 0;

    std::unique_ptr<QTcpSocket> socket;
    EndWatch watch;
    bool untrusted = false;  // The server's certificate did not verify.
    std::optional<HttpReader> reader;
    std::optional<double> movedAt;  // Since the connection began to open: when a byte last moved.
    std::optional<Http::Response> outcome;

    Call() = default;
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call() { HangUp(); }

    bool IsOver() const { return outcome || !owner.Alive() || Frame::Time() > deadline || Stalled(); }
    bool Stalled() const { return stallSeconds > 0 && movedAt && Frame::Time() > *movedAt + stallSeconds; }
    void Moved() { movedAt = Frame::Time(); }

    void HangUp() {
        if (!socket) return;
        QTcpSocket* old = socket.release();
        QObject::disconnect(old, nullptr, nullptr, nullptr);
        old->abort();
        old->deleteLater();  // Perhaps from inside one of its own signals.
        watch.Release();
    }

    void Settle(Http::Response response) {
        if (outcome) return;
        outcome = std::move(response);
        outcome->host = url.host().toStdString();
        reader.reset();
        HangUp();
    }

    void Open();
    void SendAsked();
    void Read();
    void Ended(bool orderly);
    void Judge();
    void Refuse() { Settle({.status = reader ? reader->Status() : 0, .error = Http::tooLarge}); }
};

void Call::Open() {
    reader.emplace(maxBytes);
    untrusted = false;
    const bool secure = url.scheme() == "https";
    if (secure && !QSslSocket::supportsSsl()) return Settle({.error = "no connection"});
    socket = secure ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
    socket->setReadBufferSize(readBufferBytes);
    QTcpSocket* opened = socket.get();
    QObject::connect(opened, &QAbstractSocket::connected, opened, [this] { watch.Hold(socket->socketDescriptor()); });
    QObject::connect(opened, &QAbstractSocket::bytesWritten, opened, [this] { Moved(); });
    QObject::connect(opened, &QAbstractSocket::readyRead, opened, [this] { Read(); });
    QObject::connect(opened, &QAbstractSocket::disconnected, opened, [this] { Ended(true); });
    QObject::connect(opened, &QAbstractSocket::errorOccurred, opened, [this](QAbstractSocket::SocketError error) {
        Ended(error == QAbstractSocket::RemoteHostClosedError);
    });
    Moved();
    const auto port = static_cast<quint16>(PortOf(url));
    if (secure) {
        auto* encrypted = static_cast<QSslSocket*>(opened);
        QObject::connect(encrypted, &QSslSocket::encrypted, opened, [this] { SendAsked(); });
        // The handshake then fails, and the connection ends without a byte of an answer.
        QObject::connect(encrypted, &QSslSocket::sslErrors, opened, [this] { untrusted = true; });
        encrypted->connectToHostEncrypted(url.host(), port);
    } else {
        QObject::connect(opened, &QAbstractSocket::connected, opened, [this] { SendAsked(); });
        opened->connectToHost(url.host(), port);
    }
}

void Call::SendAsked() {
    Moved();
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += "?" + url.query(QUrl::FullyEncoded).toUtf8();
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':')) host = "[" + host + "]";
    const int defaultPort = url.scheme() == "https" ? 443 : 80;
    if (url.port() != -1 && url.port() != defaultPort) host += ":" + QByteArray::number(url.port());

    QByteArray head =
        method + " " + target + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\nAccept-Encoding: identity\r\n";
    bool typed = false;
    for (const auto& [name, value] : headers) {
        head += QByteArray::fromStdString(name) + ": " + QByteArray::fromStdString(value) + "\r\n";
        typed = typed || QByteArray::fromStdString(name).toLower() == "content-type";
    }
    if (method == "POST") {
        if (!typed) head += "Content-Type: " + contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(payload.size()) + "\r\n";
    }
    socket->write(head + "\r\n" + (method == "POST" ? payload : QByteArray()));
}

// A buffered socket takes at most its buffer from the system between two visits of the event loop, so each visit
// here is bounded too.
void Call::Read() {
    while (socket && !outcome && socket->bytesAvailable() > 0) {
        const QByteArray chunk = socket->read(readBufferBytes);
        if (chunk.isEmpty()) break;
        Moved();
        const bool hadHead = reader->HasHead();
        const size_t before = reader->Body().size();
        reader->Take({chunk.constData(), static_cast<size_t>(chunk.size())});
        const size_t came = reader->Body().size() - std::min(before, reader->Body().size());
        if (!hadHead && reader->HasHead()) {
            // A redirect's own body is no part of the answer, and draws on no allowance.
            if (IsRedirect(reader->Status()) && !reader->Location().empty()) {
                const QUrl next = url.resolved(QUrl(ToQt(reader->Location())));
                const int status = reader->Status();
                if (!next.isValid() || !SameServer(url, next)) {
                    return Settle({.status = status, .error = Http::redirectedElsewhere});
                }
                if (++redirects > mostRedirects) {
                    return Settle({.status = status, .error = "HTTP " + std::to_string(status)});
                }
                // As browsers do: a 303, and a 301 or 302 after a form, ask again without the body.
                if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
                    method = "GET";
                    payload.clear();
                }
                url = next;
                HangUp();
                return Open();
            }
            const std::optional<std::uint64_t> promised = reader->Promised();
            if (allowance && promised && *promised > allowance->bytes) return Refuse();
        }
        if (allowance) {
            if (came > allowance->bytes) return Refuse();
            allowance->bytes -= came;
        }
        Judge();
    }
}

void Call::Ended(bool orderly) {
    if (outcome || !socket) return;
    const QTcpSocket* ended = socket.get();
    Read();
    // What was left of it may have been a redirect, now asked again on a new connection.
    if (outcome || !reader || socket.get() != ended) return;
    if (untrusted && !reader->HasHead()) return Settle({.error = Http::untrusted});
    orderly = orderly && !watch.WasReset();
    if (!orderly && !reader->HasHead()) return Settle({.error = "no connection"});
    if (orderly) {
        reader->End();
    } else {
        reader->Reset();
    }
    Judge();
}

void Call::Judge() {
    using Fault = HttpReader::Fault;
    const int status = reader->HasHead() ? reader->Status() : 0;
    switch (reader->GetState()) {
        case HttpReader::State::Head:
        case HttpReader::State::Body:
            return;
        case HttpReader::State::Done: {
            Http::Response response{.status = status, .body = std::move(reader->Body())};
            response.ok = status / 100 == 2;
            if (!response.ok) response.error = "HTTP " + std::to_string(status);
            return Settle(std::move(response));
        }
        case HttpReader::State::Failed:
            switch (reader->GetFault()) {
                case Fault::TooLarge:
                    return Refuse();
                case Fault::CutShort:
                    return Settle({.status = status,
                                   .error = status / 100 == 2 ? Http::cutShort : "HTTP " + std::to_string(status)});
                case Fault::Garbled:
                    return Settle({.status = status, .error = Http::garbled});
                case Fault::Silent:
                case Fault::None:
                    return Settle({.error = "no connection"});
            }
    }
}

struct Web {
    std::list<Call> calls;
};

Immortal<Web> web;

// The form as a multipart body, with a boundary that no part holds.
QByteArray FormBody(const std::vector<Http::FormField>& fields, QByteArray& contentType) {
    const auto quoted = [](const std::string& text) {
        return '"' + QByteArray::fromStdString(text).replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") +
               '"';
    };
    QByteArray boundary;
    const auto heldByAPart = [&] {
        return std::ranges::any_of(fields, [&](const Http::FormField& field) {
            return QByteArray::fromStdString(field.value).contains(boundary);
        });
    };
    do {
        boundary = "boundary_.oOo._" + QByteArray::number(QRandomGenerator::system()->generate64(), 36) +
                   QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    } while (heldByAPart());
    QByteArray body;
    for (const Http::FormField& field : fields) {
        body += "--" + boundary + "\r\n";
        if (!field.fileName.empty()) body += "Content-Type: application/octet-stream\r\n";
        body += "Content-Disposition: form-data; name=" + quoted(field.name);
        if (!field.fileName.empty()) body += "; filename=" + quoted(field.fileName);
        body += "\r\n\r\n" + QByteArray::fromStdString(field.value) + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    contentType = "multipart/form-data; boundary=\"" + boundary + "\"";
    return body;
}

void ReportProgress(Call& call) {
    if (!call.onProgress || !call.reader) return;
    const std::optional<std::uint64_t> total = call.reader->Promised();
    if (!total || *total == 0) return;
    const auto share = static_cast<float>(call.reader->Body().size()) / static_cast<float>(*total);
    Shielded([&] { call.onProgress(share); });
}

// A headless game steps far faster than a network answers, so its frames take their real time while a call is out.
void AwaitNetwork(float seconds) {
    QElapsedTimer waited;
    waited.start();
    while (!std::ranges::any_of(web->calls, &Call::IsOver) && static_cast<float>(waited.elapsed()) < seconds * 1000) {
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
}

}  // namespace

void Http::Send(Lifetime owner, const Request& request, std::function<void(const Response&)> onReply) {
    Call& call = web->calls.emplace_back();
    call.owner = owner;
    call.onReply = std::move(onReply);
    call.deadline = Frame::Time() + request.timeoutSeconds;
    call.stallSeconds = request.stallSeconds;
    call.maxBytes = request.maxBytes;
    call.allowance = request.allowance;
    call.onProgress = request.onProgress;
    call.url = QUrl(ToQt(request.url));
    call.headers = request.headers;
    const QUrl& url = call.url;
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        return call.Settle({.error = "not an http or https address"});
    }
    // A line break in a header would end it and begin another.
    if (std::ranges::any_of(request.headers, [](const auto& header) {
            return HoldsLineBreak(header.first) || HoldsLineBreak(header.second) || header.first.empty();
        })) {
        return call.Settle({.error = "a header holds a line break"});
    }
    if (!request.form.empty()) {
        call.method = "POST";
        call.payload = FormBody(request.form, call.contentType);
    } else if (!request.body.empty()) {
        call.method = "POST";
        call.payload = QByteArray::fromStdString(request.body);
        call.contentType = "application/x-www-form-urlencoded";
    } else {
        call.method = "GET";
    }
    Stage::Instance();
    call.Open();
}

std::string Http::PercentEncode(std::string_view text) {
    return QUrl::toPercentEncoding(ToQt(text)).toStdString();
}

void Steps::DeliverWebReplies(float seconds) {
    if (web->calls.empty()) return;
    if (Stage::Instance().IsHeadless()) AwaitNetwork(seconds);
    std::list<Call> over;
    for (auto call = web->calls.begin(); call != web->calls.end();) {
        const auto next = std::next(call);
        if (call->IsOver()) {
            over.splice(over.end(), web->calls, call);
        } else {
            ReportProgress(*call);
        }
        call = next;
    }
    for (Call& call : over) {
        call.Settle({.error = Http::timedOut});  // Only where nothing else settled it first.
        if (call.owner.Alive() && call.onReply) Shielded([&] { call.onReply(*call.outcome); });
    }
}

void Steps::CloseWeb() {
    web->calls.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace engine
