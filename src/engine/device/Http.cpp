#include "engine/device/Http.h"

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QThread>
#include <list>
#include <optional>

#include "engine/core/Immortal.h"
#include "engine/quick/Convert.h"
#include "engine/quick/Stage.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Steps.h"

namespace engine {
namespace {

// What Qt holds of a reply before the game reads it.
constexpr qint64 readBufferBytes = 256 << 10;

struct Call {
    Lifetime owner;
    std::function<void(const Http::Response&)> onReply;
    double deadline;
    float stallSeconds;
    size_t maxBytes;
    std::shared_ptr<Http::Allowance> allowance;
    std::function<void(float)> onProgress;
    std::unique_ptr<QHttpMultiPart> form;
    std::unique_ptr<QNetworkReply> reply;  // Null for a refused address.
    std::string body;                      // What has come so far.
    std::optional<double> movedAt;         // Once the connection begins to open: when a byte last moved.
    bool tooLarge = false;

    bool IsOver() const {
        return !reply || tooLarge || reply->isFinished() || !owner.Alive() || Frame::Time() > deadline || Stalled();
    }
    bool Stalled() const { return stallSeconds > 0 && movedAt && Frame::Time() > *movedAt + stallSeconds; }

    void Moved() { movedAt = Frame::Time(); }

    // Stops the reply for good, and forgets what it brought.
    void Refuse() {
        tooLarge = true;
        body = {};
        reply->abort();
    }

    // Qt holds only so much before it stops reading, so the body is taken from it as it comes.
    void Take() {
        if (tooLarge) return;
        const QByteArray chunk = reply->readAll();
        const auto count = static_cast<size_t>(chunk.size());
        if (count == 0) return;
        Moved();
        if (count > maxBytes - body.size() || (allowance && count > allowance->bytes)) return Refuse();
        if (allowance) allowance->bytes -= count;
        body.append(chunk.constData(), count);
    }

    // A length that the head promises is believed as far as refusing goes.
    void CheckPromise() {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!length.isValid()) return;
        const auto promised = length.toULongLong();
        if (promised > maxBytes || (allowance && promised > allowance->bytes)) Refuse();
    }

    void Watch() {
        reply->setReadBufferSize(readBufferBytes);
        QNetworkReply* watched = reply.get();
        QObject::connect(watched, &QNetworkReply::socketStartedConnecting, watched, [this] { Moved(); });
        QObject::connect(watched, &QNetworkReply::requestSent, watched, [this] { Moved(); });
        QObject::connect(watched, &QNetworkReply::uploadProgress, watched, [this] { Moved(); });
        QObject::connect(watched, &QNetworkReply::metaDataChanged, watched, [this] { CheckPromise(); });
        QObject::connect(watched, &QNetworkReply::readyRead, watched, [this] { Take(); });
    }
};

// The services share one network access, and none of them may learn from another's cookies.
class NoCookies : public QNetworkCookieJar {
public:
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

struct Web {
    std::unique_ptr<QNetworkAccessManager> network;
    std::list<Call> calls;
};

Immortal<Web> web;

std::unique_ptr<QHttpMultiPart> MakeForm(const std::vector<Http::FormField>& fields) {
    const auto quoted = [](const std::string& text) {
        return '"' + QByteArray::fromStdString(text).replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") +
               '"';
    };
    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const Http::FormField& field : fields) {
        QHttpPart part;
        QByteArray disposition = "form-data; name=" + quoted(field.name);
        if (!field.fileName.empty()) {
            disposition += "; filename=" + quoted(field.fileName);
            part.setRawHeader("Content-Type", "application/octet-stream");
        }
        part.setRawHeader("Content-Disposition", disposition);
        part.setBody(QByteArray::fromStdString(field.value));
        form->append(part);
    }
    return form;
}

Http::Response ResponseOf(Call& call) {
    if (!call.reply) return {.error = "not an http or https address"};
    if (!call.tooLarge && call.reply->isOpen()) call.Take();
    const int status = call.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (call.tooLarge) return {.status = status, .error = Http::tooLarge};
    if (!call.reply->isFinished()) return {.error = Http::timedOut};
    Http::Response response{.status = status, .body = std::move(call.body)};
    response.ok = call.reply->error() == QNetworkReply::NoError && response.status / 100 == 2;
    // Qt's own words name the address, which may hold what a player typed.
    if (call.reply->error() == QNetworkReply::InsecureRedirectError) {
        response.error = Http::redirectedElsewhere;
    } else if (!response.ok && response.status / 100 == 2) {
        response.error = Http::cutShort;  // The status said that all was well, and then the connection broke.
    } else if (!response.ok) {
        response.error = response.status ? "HTTP " + std::to_string(response.status) : "no connection";
    }
    return response;
}

void ReportProgress(const Call& call) {
    if (!call.onProgress) return;
    const float total = call.reply->header(QNetworkRequest::ContentLengthHeader).toFloat();
    if (total > 0) Shielded([&] { call.onProgress(static_cast<float>(call.body.size()) / total); });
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
    Call& call = web->calls.emplace_back(Call{.owner = owner,
                                              .onReply = std::move(onReply),
                                              .deadline = Frame::Time() + request.timeoutSeconds,
                                              .stallSeconds = request.stallSeconds,
                                              .maxBytes = request.maxBytes,
                                              .allowance = request.allowance,
                                              .onProgress = request.onProgress});
    const QUrl url(ToQt(request.url));
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) return;

    Stage::Instance();
    if (!web->network) {
        web->network = std::make_unique<QNetworkAccessManager>();
        // A server may move a request within itself, never hand it, with its body and query, to someone else.
        web->network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        web->network->setCookieJar(new NoCookies);  // Owned by the network access.
    }
    QNetworkRequest message(url);
    // Qt would inflate a compressed reply where the game cannot count it.
    message.setRawHeader("Accept-Encoding", "identity");
    // One way of reading, whose buffer is known to hold to its bound.
    message.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.headers) {
        message.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    if (!request.form.empty()) {
        call.form = MakeForm(request.form);
        call.reply.reset(web->network->post(message, call.form.get()));
    } else if (!request.body.empty()) {
        call.reply.reset(web->network->post(message, QByteArray::fromStdString(request.body)));
    } else {
        call.reply.reset(web->network->get(message));
    }
    call.Watch();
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
        const Http::Response response = ResponseOf(call);
        if (call.reply) call.reply->abort();
        if (call.owner.Alive() && call.onReply) Shielded([&] { call.onReply(response); });
    }
}

void Steps::CloseWeb() {
    web->calls.clear();
    web->network.reset();
}

}  // namespace engine
