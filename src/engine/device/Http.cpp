#include "engine/device/Http.h"

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <list>

#include "engine/core/Immortal.h"
#include "engine/quick/Convert.h"
#include "engine/quick/Stage.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Steps.h"

namespace engine {
namespace {

constexpr qint64 maxReplyBytes = 128 << 20;

struct Call {
    Lifetime owner;
    std::function<void(const Http::Response&)> onReply;
    double deadline;
    std::function<void(float)> onProgress;
    std::unique_ptr<QHttpMultiPart> form;
    std::unique_ptr<QNetworkReply> reply;  // Null for a refused address.

    bool IsOver() const {
        return !reply || reply->isFinished() || !owner.Alive() || Frame::Time() > deadline ||
               reply->bytesAvailable() > maxReplyBytes;
    }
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

Http::Response ResponseOf(const Call& call) {
    if (!call.reply) return {.error = "not an http or https address"};
    if (!call.reply->isFinished()) {
        return {.error = call.reply->bytesAvailable() > maxReplyBytes ? Http::tooLarge : Http::timedOut};
    }
    Http::Response response{.status = call.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    response.ok = call.reply->error() == QNetworkReply::NoError && response.status / 100 == 2;
    if (call.reply->isOpen()) response.body = call.reply->readAll().toStdString();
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
    if (total > 0) Shielded([&] { call.onProgress(static_cast<float>(call.reply->bytesAvailable()) / total); });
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
    Call& call = web->calls.emplace_back(
        Call{owner, std::move(onReply), Frame::Time() + request.timeoutSeconds, request.onProgress});
    const QUrl url(ToQt(request.url));
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) return;

    Stage::Instance();
    if (!web->network) {
        web->network = std::make_unique<QNetworkAccessManager>();
        // A server may move a request within itself, never hand it, with its body and query, to someone else.
        web->network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    QNetworkRequest message(url);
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
    for (const Call& call : over) {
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
