#include "flow/saves/SaveDigests.h"

#include <algorithm>
#include <bit>

#include "engine/device/Desktop.h"
#include "shell/util/Utf8.h"

namespace SaveDigests {
namespace {

constexpr size_t digestLength = 64;

// Field 2047, length-delimited, 64 bytes long: a field that no record has, which a reader of the record skips.
constexpr std::string_view accountSealTag = "\xFA\x7F\x40";
constexpr size_t accountSealLength = accountSealTag.size() + digestLength;

enum class Kind { Unsealed, Sealed, Broken };

struct Recorded {
    Kind kind = Kind::Unsealed;
    Digests files;
};

// A summary written with digests holds their list or its seal, of which a change to one key leaves the other; one from
// before digests holds neither, whatever other keys it may have. One that cannot be read is told by the summary's own
// check.
Recorded Read(std::string_view text) {
    // Either key is written plainly or with its letters escaped; a summary with neither cannot be sealed, which spares
    // reading every older one whole.
    const auto holds = [text](std::string_view part) { return text.find(part) != std::string_view::npos; };
    if (!holds("\"files\"") && !holds("\"seal\"") && !holds("\\u00")) return {};
    StateJson::SealedSummary summary = StateJson::OpenSealed(text);
    if (!summary.sealed) return {};
    if (!summary.asWritten || summary.seal != Of(summary.covered)) return {Kind::Broken, {}};
    return {Kind::Sealed, std::move(summary.digests)};
}

bool IsDigest(std::string_view text) {
    return text.size() == digestLength &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A seal of the account at `at`, its tag exact.
bool IsSealAt(std::string_view bytes, size_t at) {
    return bytes.size() >= at + accountSealLength && bytes.substr(at, accountSealTag.size()) == accountSealTag &&
           IsDigest(bytes.substr(at + accountSealTag.size(), digestLength));
}

// A seal at the start whose tag lost a bit is still told for one, so that the change does not pass for an account
// from before seals; its digest must then look like one, which no record's first field does.
bool StartsWithSeal(std::string_view bytes, bool& exact) {
    if (bytes.size() < accountSealLength) return false;
    int bits = 0;
    for (size_t i = 0; i < accountSealTag.size(); ++i) {
        bits += std::popcount(static_cast<unsigned char>(bytes[i] ^ accountSealTag[i]));
    }
    exact = bits == 0;
    return exact || (bits == 1 && IsDigest(bytes.substr(accountSealTag.size(), digestLength)));
}

// A version that keeps the seal as a field it does not know writes it back last, after its own record; such stale
// seals say nothing of the record and are left out of it.
std::string_view WithoutStaleSeals(std::string_view record) {
    while (record.size() >= accountSealLength && IsSealAt(record, record.size() - accountSealLength)) {
        record.remove_suffix(accountSealLength);
    }
    return record;
}

}  // namespace

std::string Of(std::string_view bytes) {
    return engine::Desktop::Sha256(bytes);
}

Digests OfFiles(const SlotFolder::Contents& files) {
    Digests digests;
    for (const auto& [name, bytes] : files) {
        if (name != SlotFolder::summaryFile) digests[name] = Of(bytes);
    }
    return digests;
}

std::string Seal(std::string_view summary, const SlotFolder::Contents& files) {
    return StateJson::Sealed(summary, OfFiles(files), Of);
}

std::string SealFiles(const ArchiveMsg& summary, const SlotFolder::Contents& files) {
    return StateJson::Sealed(summary, OfFiles(files), Of);
}

bool IsSealed(std::string_view summary) {
    return Read(summary).kind != Kind::Unsealed;
}

std::vector<std::string> Changed(const SlotFolder::Contents& files, const std::vector<std::string>& skip) {
    using SlotFolder::summaryFile;
    const auto summary = files.find(summaryFile);
    if (summary == files.end()) return {};
    const Recorded recorded = Read(summary->second);
    if (recorded.kind == Kind::Unsealed) return {};
    if (recorded.kind == Kind::Broken) return {summaryFile};
    std::vector<std::string> changed;
    size_t compared = 0;
    for (const auto& [name, bytes] : files) {
        if (name == summaryFile || std::ranges::count(skip, name) > 0) continue;
        ++compared;
        const auto digest = recorded.files.find(name);
        if (digest == recorded.files.end() || digest->second != Of(bytes)) changed.push_back(name);
    }
    // Every save writes a person and a record of its own moment, which no other save shares: a summary that matches
    // neither, beside files that may well be alike in two games, belongs to another save.
    const auto differs = [&changed](const char* name) { return std::ranges::count(changed, name) > 0; };
    const bool ofAnotherSave = differs(SlotFolder::personFile) && differs(SlotFolder::recordFile);
    if ((compared > 1 && changed.size() == compared) || ofAnotherSave) return {summaryFile};
    return changed;
}

std::string ChangedText(const std::vector<std::string>& names) {
    return Utf8::Join(names, "、") + "在游戏之外被改动过";
}

std::string SealAccount(std::string_view record) {
    std::string sealed(accountSealTag);
    sealed += Of(record);
    sealed += record;
    return sealed;
}

OpenedAccount OpenAccount(std::string_view bytes) {
    bool exact = false;
    if (StartsWithSeal(bytes, exact)) {
        const std::string_view record = bytes.substr(accountSealLength);
        const bool holds = exact && bytes.substr(accountSealTag.size(), digestLength) == Of(record);
        return {WithoutStaleSeals(record), true, !holds};
    }
    if (IsSealAt(bytes, bytes.size() - std::min(bytes.size(), accountSealLength))) {
        const std::string_view record = bytes.substr(0, bytes.size() - accountSealLength);
        const bool holds = bytes.substr(bytes.size() - digestLength) == Of(record);
        return {WithoutStaleSeals(record), holds, false};
    }
    return {bytes};
}

}  // namespace SaveDigests
