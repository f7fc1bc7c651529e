#include "flow/saves/SaveDigests.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/device/Desktop.h"
#include "shell/util/JsonText.h"
#include "shell/util/Utf8.h"

namespace SaveDigests {
namespace {

using Json = nlohmann::json;

constexpr std::string_view filesKey = R"(,"files":)";
constexpr std::string_view sealKey = R"(,"seal":")";
constexpr std::string_view sealEnd = R"("})";
constexpr size_t digestLength = 64;

// Field 2047, length-delimited, 64 bytes long: a field that no record has, which a reader of the record skips.
constexpr std::string_view accountSealTag = "\xFA\x7F\x40";
constexpr size_t accountSealLength = accountSealTag.size() + digestLength;

enum class Kind { Unsealed, Sealed, Broken };

struct Recorded {
    Kind kind = Kind::Unsealed;
    std::map<std::string, std::string> files;
};

// Whether a summary was written with digests: it holds their list or its seal, of which a change to one key leaves the
// other. A summary from before digests holds neither, whatever other keys it may have.
bool LooksSealed(const Json& summary) {
    return summary.contains("files") || summary.contains("seal");
}

Recorded Read(std::string_view text) {
    const Json summary = JsonText::Parse(text);
    // One that cannot be read is told by the summary's own check.
    if (!summary.is_object() || !LooksSealed(summary)) return {};
    const size_t at = text.rfind(sealKey);
    if (at == std::string_view::npos) return {Kind::Broken, {}};
    const std::string_view seal = text.substr(at + sealKey.size());
    if (seal.size() != digestLength + sealEnd.size() || !seal.ends_with(sealEnd) ||
        seal.substr(0, digestLength) != Of(text.substr(0, at))) {
        return {Kind::Broken, {}};
    }
    const auto files = summary.find("files");
    if (files == summary.end() || !files->is_object()) return {Kind::Broken, {}};
    Recorded recorded{Kind::Sealed, {}};
    for (const auto& [name, digest] : files->items()) {
        if (!digest.is_string()) return {Kind::Broken, {}};
        recorded.files[name] = digest.get<std::string>();
    }
    return recorded;
}

}  // namespace

std::string Of(std::string_view bytes) {
    return engine::Desktop::Sha256(bytes);
}

std::string Seal(std::string_view summary, const SlotFolder::Contents& files) {
    // No text of the summary holds the key's quotes unescaped, so the first is where an earlier seal begins.
    const size_t earlier = summary.find(filesKey);
    std::string sealed(summary.substr(0, earlier == std::string_view::npos ? summary.rfind('}') : earlier));
    Json digests = Json::object();
    for (const auto& [name, bytes] : files) {
        if (name != SlotFolder::summaryFile) digests[name] = Of(bytes);
    }
    sealed += filesKey;
    sealed += digests.dump(-1, ' ', true);
    const std::string seal = Of(sealed);
    return fmt::format("{}{}{}{}", sealed, sealKey, seal, sealEnd);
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

std::string SealAccount(std::string record) {
    const std::string digest = Of(record);
    record += accountSealTag;
    record += digest;
    return record;
}

// A seal whose tag lost a bit is still told for one, so that the change does not pass for an account from before
// seals.
OpenedAccount OpenAccount(std::string_view bytes) {
    if (bytes.size() < accountSealLength) return {bytes};
    const std::string_view tag = bytes.substr(bytes.size() - accountSealLength, accountSealTag.size());
    size_t alike = 0;
    for (size_t i = 0; i < tag.size(); ++i) alike += tag[i] == accountSealTag[i] ? 1 : 0;
    if (alike + 1 < accountSealTag.size()) return {bytes};
    const std::string_view record = bytes.substr(0, bytes.size() - accountSealLength);
    const bool holds = alike == accountSealTag.size() && bytes.substr(bytes.size() - digestLength) == Of(record);
    return {record, true, !holds};
}

}  // namespace SaveDigests
