/*
 * Keeps what the game asks of the machine in variables shared across this file, and hands
 * addresses, text and hashing to Qt or OpenSSL. A request to end passes through two of them:
 * RequestEnd leaves it in endRequest, and SettleEndRequest moves it to endSettling, where
 * EndRequested shows it for one frame. The next SettleEndRequest sets quitRequested unless
 * TakeEndRequest came in between. Quit sets that same flag directly.
 */
#include "engine/device/Desktop.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QUrl>
#include <array>
#include <utility>

#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "engine/quick/Convert.h"
#include "engine/quick/Stage.h"

namespace engine::Desktop {
namespace {

std::vector<std::string> openedUrls;
bool quitRequested = false;
int exitStatus = 0;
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
    // Noted before the browser is tried, so an address stays listed even when opening it fails.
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

void SetExitStatus(int status) {
    exitStatus = status;
}

int ExitStatus() {
    return exitStatus;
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
    // A close button press cannot replace a system request still waiting here.
    if (endRequest != EndRequest::system) endRequest = request;
}

void SettleEndRequest() {
    // The request shown during this frame is judged before the waiting one takes its place; in the
    // other order, a new request would end the game before a component could see it.
    if (endSettling != EndRequest::none && !endTaken) quitRequested = true;
    endSettling = std::exchange(endRequest, EndRequest::none);
    endTaken = false;
}

// By the system's cryptography library, which uses the processor's own instructions for it where there are any: some
// ten times the speed of Qt's, which a save of a long career, hashing megabytes, feels.
std::string Sha256(std::string_view bytes) {
    // Looked up once: finding the algorithm anew costs more than hashing a small file.
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // When the algorithm cannot be had or the digest fails, Qt computes the same hash instead.
    if (!sha256 || EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, sha256, nullptr) != 1) {
        return Digest(bytes, QCryptographicHash::Sha256);
    }
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first: 0x3c gives '3', then 'c'.
        hex += hexDigits[digest[i] >> 4];
        hex += hexDigits[digest[i] & 0xF];
    }
    return hex;
}

std::string Md5(std::string_view bytes) {
    return Digest(bytes, QCryptographicHash::Md5);
}

}  // namespace engine::Desktop
