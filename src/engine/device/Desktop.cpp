#include "engine/device/Desktop.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QUrl>
#include <utility>

#include "engine/core/Log.h"
#include "engine/quick/Convert.h"
#include "engine/quick/Stage.h"

namespace engine::Desktop {
namespace {

std::vector<std::string> openedUrls;
bool quitRequested = false;
EndRequest endRequest = EndRequest::none;
EndRequest endSettling = EndRequest::none;
bool endTaken = false;

std::string Digest(std::string_view bytes, QCryptographicHash::Algorithm algorithm) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(view, algorithm).toHex().toStdString();
}

}  // namespace

bool OpenUrl(const std::string& url) {
    const QUrl address(ToQt(url));
    if (!address.isValid() || address.host().isEmpty() || (address.scheme() != "http" && address.scheme() != "https")) {
        Log::Info("not opening \"{}\": no http or https address", url);
        return false;
    }
    openedUrls.push_back(url);
    return Stage::Instance().IsHeadless() || QDesktopServices::openUrl(address);
}

const std::vector<std::string>& OpenedUrls() {
    return openedUrls;
}

void CopyToClipboard(const std::string& text) {
    Stage::Instance();
    QGuiApplication::clipboard()->setText(ToQt(text));
}

void Quit() {
    quitRequested = true;
}

bool QuitRequested() {
    return quitRequested;
}

EndRequest EndRequested() {
    return endSettling;
}

bool EndPending() {
    return endRequest != EndRequest::none || endSettling != EndRequest::none;
}

void TakeEndRequest() {
    endTaken = endSettling != EndRequest::none;
}

void RequestEnd(EndRequest request) {
    if (endRequest != EndRequest::system) endRequest = request;
}

void SettleEndRequest() {
    if (endSettling != EndRequest::none && !endTaken) quitRequested = true;
    endSettling = std::exchange(endRequest, EndRequest::none);
    endTaken = false;
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, QCryptographicHash::Sha256);
}

std::string Md5(std::string_view bytes) {
    return Digest(bytes, QCryptographicHash::Md5);
}

}  // namespace engine::Desktop
