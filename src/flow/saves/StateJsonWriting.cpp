#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "flow/saves/SlotFolder.h"
#include "flow/saves/StateJson.h"
#include "shell/util/JsonText.h"

namespace StateJson {
namespace {

using Json = nlohmann::ordered_json;

// JSON has no infinities, and a null in their place would make the save unreadable.
void ZeroNonFinite(Json& value) {
    if (value.is_number_float() && !std::isfinite(value.get<double>())) value = 0.0;
    if (!value.is_structured()) return;
    for (Json& inner : value) ZeroNonFinite(inner);
}

// Escapes are written with capital digits.
std::string Dump(Json value) {
    constexpr size_t escapeDigits = 4;
    ZeroNonFinite(value);
    std::string text = value.dump(-1, ' ', true, Json::error_handler_t::replace);
    for (size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 2)) {
        if (text[at + 1] != 'u') continue;
        for (size_t i = at + 2; i < at + 2 + escapeDigits; ++i) text[i] = static_cast<char>(std::toupper(text[i]));
    }
    return text;
}

std::string Line(Json value) {
    return Dump(std::move(value)) + "\n";
}

// A text that the game wrote, in the order of its keys; a discarded value for one that is not JSON or is too deep.
Json ParseInOrder(std::string_view text) {
    if (!JsonText::Buildable(text)) return Json::value_t::discarded;
    return Json::parse(text, nullptr, false);
}

constexpr const char* digestsKey = "files";
constexpr const char* sealKey = "seal";

// The text before the seal, which is written last: every key but the seal, up to where the seal's comma goes.
std::string Covered(Json unsealed) {
    std::string text = Dump(std::move(unsealed));
    text.pop_back();
    return text;
}

// What follows the covered text of an object that holds other keys besides its seal: the seal, and the object's end.
std::string SealTail(const std::string& seal) {
    return fmt::format(",\"{}\":{}}}", sealKey, Dump(seal));
}

Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

// clang-format off
Json SummaryOf(const ArchiveMsg& s) {
    return {
        {"roleName", s.roleName}, {"saveTime", s.saveTime}, {"isAutomatic", s.isAutomatic},
        {"archiveNum", s.archiveNum}, {"roleMoney", s.roleMoney}, {"playTime", s.playTime}, {"title", s.title},
        {"version", s.version},
    };
}
// clang-format on

// `sealed` with `digests` in place of any it held, its other keys as they were, and the seal over it all.
std::string SealedText(Json sealed, const Digests& digests, const SealOf& sealOf) {
    sealed.erase(digestsKey);
    sealed.erase(sealKey);
    sealed[digestsKey] = Json::object();
    for (const auto& [name, digest] : digests) sealed[digestsKey][name] = digest;
    // The digests' key goes before the seal, so the text is the covered one and the seal after it.
    std::string text = Covered(std::move(sealed));
    return text += SealTail(sealOf(text));
}

}  // namespace

// clang-format off
std::string Write(const ArchiveMsg& s) {
    return Dump(SummaryOf(s));
}

std::string Write(const RoleSaves& p) {
    return Line({
        {"Name", p.Name}, {"Sex", 0}, {"Light", p.Light}, {"Fans", p.Fans}, {"Money", p.Money}, {"Skills", p.Skills},
        {"Speed", p.Speed}, {"Day", p.Day}, {"Moon", p.Moon}, {"HotType", nullptr}, {"HotTheme", nullptr},
        {"Guides", p.Guides}, {"Age", p.Age}, {"Higest", p.Higest}, {"Level", p.Level}, {"Enegy", p.Enegy},
        {"Days", p.Days}, {"Moons", p.Moons}, {"Celus", p.Celus}, {"Type", p.Type}, {"Houre", p.Houre},
    });
}

std::string Write(const HouseSaves& h) {
    return Line({
        {"HouseLevel", h.HouseLevel}, {"DeskLevel", h.DeskLevel}, {"BedLevel", h.BedLevel},
        {"BookcaseLevel", h.BookcaseLevel}, {"AircontrolLevel", h.AircontrolLevel}, {"TVLevel", h.TVLevel},
        {"HouseJindu", h.HouseJindu}, {"JiajuJindu", h.JiajuJindu}, {"Up", h.Up}, {"HL", h.HL ? "T" : "F"},
        {"JL", h.JL ? "T" : "F"}, {"WorkTimeNoticeControl", h.WorkTimeNoticeControl},
        {"FansLetterBoxControl", h.FansLetterBoxControl}, {"PatControl", h.PatControl},
        {"RewardShowBoxControl", h.RewardShowBoxControl}, {"LetterList", nullptr},
    });
}

std::string Write(const CaogaoSaves& d) {
    return Line({{"TTt", d.TTt}, {"TTa", d.TTa}, {"EndNum", d.EndNum}, {"NowNum", d.NowNum}, {"Process", d.Process}});
}

std::string Write(const TheUpdateingBookItem& b) {
    return Line({
        {"Name", b.Name}, {"TypeId", b.TypeId}, {"ThemeId", b.ThemeId}, {"Hot", b.Hot}, {"HotNow", b.HotNow},
        {"Natures", b.Natures}, {"Users", b.Users()}, {"JichuScore", b.JichuScore}, {"FitScoer", b.FitScoer},
        {"Updateday", b.Updateday}, {"LightScoer", b.LightScoer}, {"Scoer", b.Scoer()}, {"GoalScoer", b.GoalScoer},
        {"Now", b.Now}, {"Chapter", b.Chapter}, {"Rank", b.Rank}, {"Zishu", b.Zishu}, {"Light", b.Light},
        {"Total", b.Total}, {"Shourus", b.Shourus}, {"NowZiShu", b.NowZiShu},
        {"Getscoer", b.firstScoreUnseen ? 0 : b.Getscoer}, {"FirstScoreUnseen", b.firstScoreUnseen ? 1 : 0},
        {"Sign1", b.Sign1}, {"Sign2", b.Sign2}, {"Sign3", b.Sign3}, {"Sign4", b.Sign4}, {"Sign5", b.Sign5},
        {"Reward", b.Reward}, {"Xiaoshou", b.Xiaoshou}, {"San", b.San}, {"Jiang", b.Jiang}, {"End", b.End},
        {"Keng", b.Keng},
    });
}

std::string Write(const std::vector<FinshedBooks>& books) {
    Json list = Json::array();
    for (const FinshedBooks& b : books) {
        list.push_back({
            {"Name", b.Name}, {"Money", b.Money}, {"Dingyue", b.Dingyue}, {"Zishu", b.Zishu}, {"Chuban", b.Chuban},
            {"Piaofang", b.Piaofang}, {"Award", b.Award}, {"Scoer", b.Scoer}, {"Type", TextOrNull(b.Type)},
            {"Theme", TextOrNull(b.Theme)}, {"Qianyue", b.Qianyue}, {"Shangjia", b.Shangjia},
        });
    }
    return Line(std::move(list));
}
// clang-format on

std::string Sealed(std::string_view summary, const Digests& digests, const SealOf& sealOf) {
    Json sealed = ParseInOrder(summary);
    if (!sealed.is_object()) throw SaveError("内容无法解析");
    return SealedText(std::move(sealed), digests, sealOf);
}

std::string Sealed(const ArchiveMsg& summary, const Digests& digests, const SealOf& sealOf) {
    return SealedText(SummaryOf(summary), digests, sealOf);
}

SealedSummary OpenSealed(std::string_view summary) {
    Json sealed = ParseInOrder(summary);
    SealedSummary opened;
    opened.sealed = sealed.is_object() && (sealed.contains(digestsKey) || sealed.contains(sealKey));
    if (!opened.sealed || std::prev(sealed.end()).key() != sealKey) return opened;
    const Json& digests = sealed.contains(digestsKey) ? sealed[digestsKey] : Json();
    if (!sealed[sealKey].is_string() || !digests.is_object()) return opened;
    // The same keys and values written another way are not the text that the seal was made over.
    if (Dump(sealed) != summary) return opened;
    for (const auto& [name, digest] : digests.items()) {
        if (!digest.is_string()) return opened;
        opened.digests[name] = digest.get<std::string>();
    }
    opened.seal = sealed[sealKey].get<std::string>();
    // The text is as Sealed writes it, so what the seal covers is all before the seal's own key and value.
    const std::string tail = SealTail(opened.seal);
    if (!summary.ends_with(tail)) return opened;
    opened.covered = summary.substr(0, summary.size() - tail.size());
    opened.asWritten = true;
    return opened;
}

}  // namespace StateJson
