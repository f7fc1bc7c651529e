/*
 * Reads the settings file into a fresh Settings and puts it in force only when the whole file has
 * passed. Load checks nesting and size before it parses, then Section::ReadAll runs one reading
 * function for the root and one for each group. Those functions name the keys, and the Convert
 * overload for the target's type checks the kind and range of the value. A refusal is thrown as
 * BadSetting with the dotted key, and Load turns it into the line it returns.
 */
#include "platform/services/Settings.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/core/Files.h"
#include "shell/util/JsonText.h"
#include "shell/util/Utf8.h"

namespace {

using Json = nlohmann::json;

// As ChannelName gives them.
constexpr std::array<std::string_view, 6> channelNames{"None", "Taptap", "Momoyu", "Hykb", "Qelm", "AppStore"};
constexpr size_t sha256Digits = 64;

constexpr size_t longestName = 64;
constexpr int highestPort = 65535;

// A key's name, which may come from the file at any length, is cut before it reaches the line.
std::string Named(const std::string& name) {
    // dump puts the name in quotes and escapes line breaks in it, which keeps Load's answer to one
    // line.
    if (Utf8::Length(name) <= longestName) return Json(name).dump();
    return Json(Utf8::Substring(name, 0, longestName) + "...").dump();
}

// Carries the key's full name, such as "hosts.web", and the rule it breaks. Leave the refused
// value out of the problem text, as it may be a secret and Load passes the text on.
struct BadSetting : std::runtime_error {
    BadSetting(const std::string& name, const std::string& problem) : std::runtime_error(Named(name) + " " + problem) {}
};

// A control character would reach a request as it is, where a line break starts another header.
bool HasControl(std::string_view text) {
    // Where char is signed, the bytes of a UTF-8 letter beyond ASCII are negative; without the
    // cast they would count as below 0x20 and be refused.
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

void Convert(const Json& json, const std::string& name, std::string& value) {
    if (!json.is_string()) throw BadSetting(name, "must be a text");
    value = json.get<std::string>();
    if (HasControl(value)) throw BadSetting(name, "must hold no control character");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "name[:port]" with a port from 1 to 65535 and no user part. A name is letters, digits, dots, dashes and underscores,
// no longer than a host's name may be, or an IPv6 address in brackets.
bool IsAuthority(std::string_view authority) {
    constexpr size_t longestHostName = 253;
    // An IPv6 address has colons of its own, so the search for the port's colon starts at the
    // closing bracket. In "[::1]:80" the bracket is at 4 and the colon at 5, which leaves "[::1]"
    // and "80". A bracket that is never closed is refused.
    const size_t bracket = authority.starts_with('[') ? authority.find(']') : 0;
    if (bracket == std::string_view::npos) return false;
    const size_t colon = authority.find(':', bracket);
    const std::string_view name = authority.substr(0, colon);
    if (name.size() > longestHostName) return false;
    // In brackets, the first character outside the set must be the last one, the closing bracket:
    // index 4 of the 5 in "[::1]". "[::1]x" fails because the bracket is not last, and "[]"
    // because it is too short.
    const bool nameFits =
        authority.starts_with('[')
            ? name.size() > 2 && name.find_first_not_of("0123456789abcdefABCDEF:.", 1) == name.size() - 1
            : !name.empty() &&
                  name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_") ==
                      std::string_view::npos;
    if (!nameFits) return false;
    if (colon == std::string_view::npos) return true;
    const std::string_view port = authority.substr(colon + 1);
    constexpr size_t longestPort = 5;
    // Five digits make at most 99999, so stoi below cannot overflow. The empty port of "host:" is
    // refused here, and 70000 by the range test.
    if (port.empty() || port.size() > longestPort || !std::ranges::all_of(port, IsDigit)) return false;
    const int number = std::stoi(std::string(port));
    return number >= 1 && number <= highestPort;
}

// What follows "http://" or "https://" in any case; none for another scheme.
std::optional<std::string_view> AfterScheme(std::string_view address) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.size() < scheme.size()) continue;
        std::string head(address.substr(0, scheme.size()));
        // Just a copy of the head is lowered, so the rest comes back as it was written. The result
        // is a view into the address and must not outlive it.
        std::ranges::transform(head, head.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
        if (head == scheme) return address.substr(scheme.size());
    }
    return std::nullopt;
}

void Convert(const Json& json, const std::string& name, bool& value) {
    if (!json.is_boolean()) throw BadSetting(name, "must be true or false");
    value = json.get<bool>();
}

template <std::signed_integral Integer>
void Convert(const Json& json, const std::string& name, Integer& value) {
    // The parser keeps integers from 0 up as unsigned, so the two kinds are tested apart, each in
    // its own 64-bit type. For an int, 3000000000 is refused instead of wrapping, and 5.0 is
    // refused because it is no integer in JSON.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Integer>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
    if (!fits) throw BadSetting(name, "must be an integer in range");
    value = json.get<Integer>();
}

template <class T>
void Convert(const Json& json, const std::string& name, std::optional<T>& value) {
    // Runs only for a key that is present, so an empty optional afterwards means that the file did
    // not name it. A JSON null does not clear it but is refused by the inner conversion.
    Convert(json, name, value.emplace());
}

void Convert(const Json& json, const std::string& name, std::vector<int>& values) {
    if (!json.is_array()) throw BadSetting(name, "must be a list");
    // Entries are refused under the list's name, without their position.
    for (const Json& entry : json) Convert(entry, name, values.emplace_back());
}

void Convert(const Json& json, const std::string& name, std::variant<std::string, std::int64_t>& value) {
    // Any number takes the integer path, so 1.5 is refused there and not kept as a text. True,
    // null and lists fall to the text conversion, which refuses them.
    if (json.is_number()) {
        Convert(json, name, value.emplace<std::int64_t>());
    } else {
        Convert(json, name, value.emplace<std::string>());
    }
}

// Declared ahead because the map template below has to find it for the entries of cloudObjects,
// while its own body needs that template.
void Convert(const Json& json, const std::string& name, CloudObject& object);

template <class T>
void Convert(const Json& json, const std::string& name, std::map<std::string, T>& values) {
    if (!json.is_object()) throw BadSetting(name, "must be an object");
    // The name grows with each level, so a bad entry is reported as
    // "cloudObjects.AdLimitInfo.AdLimitNum".
    for (const auto& [key, entry] : json.items()) Convert(entry, name + "." + key, values[key]);
}

void Convert(const Json& json, const std::string& name, CloudObject& object) {
    Convert(json, name, object.fields);
}

// One object of the file. A key that nobody reads is refused, so that a misspelt one does not pass unnoticed.
class Section {
public:
    template <class Target>
    static void ReadAll(const Json& json, std::string prefix, Target& target, void (*read)(Section&, Target&)) {
        Section section(json, std::move(prefix));
        // The reading function must ask for every key it accepts, whether or not the file has it,
        // since asking is what enters a key in known. The loop after it refuses the rest: a
        // misspelt "hots" was never asked for and throws. A new setting therefore needs its line
        // in one of the functions below.
        read(section, target);
        for (const auto& entry : json.items()) {
            if (!section.known.contains(entry.key())) throw BadSetting(section.prefix + entry.key(), "is no setting");
        }
    }

    template <class T>
    void Value(const std::string& key, T& value) {
        // An absent key leaves the value at its default.
        if (Has(key)) Convert(json.at(key), prefix + key, value);
    }

    // A base address that paths are put after: the scheme, a name and maybe a port, nothing more.
    void Host(const std::string& key, std::string& host) {
        Value(key, host);
        while (host.ends_with('/')) host.pop_back();
        // A text of nothing but slashes has become empty by now and counts as no host.
        if (host.empty()) return;
        if (!host.starts_with("http://") && !host.starts_with("https://")) {
            throw BadSetting(prefix + key, "must be an http or https address");
        }
        // The test above lets just the two lower-case schemes through, so AfterScheme finds one
        // and the result can be dereferenced. A path after the host is refused, as a slash fits
        // neither name nor port.
        if (!IsAuthority(*AfterScheme(host))) {
            throw BadSetting(prefix + key,
                             "must be http(s)://host[:port] with a name of at most 253 characters, a port from 1 to "
                             "65535 and no user");
        }
    }

    // A page that the desktop opens. The scheme may be written in capitals, as the opener takes it so.
    void Link(const std::string& key, std::string& link) {
        Value(key, link);
        if (link.empty()) return;
        const std::optional<std::string_view> rest = AfterScheme(link);
        if (!rest) throw BadSetting(prefix + key, "must be an http or https address");
        // Only the part before the first slash, question mark or hash is checked as a host; path
        // and query pass as they are. With none of these, substr takes the whole rest.
        if (!IsAuthority(rest->substr(0, rest->find_first_of("/?#")))) {
            throw BadSetting(prefix + key,
                             "must name a host of at most 253 characters, with a port from 1 to 65535 and no user");
        }
    }

    void Digest(const std::string& key, std::string& digest) {
        Value(key, digest);
        const auto hex = [](char c) {
            return std::string_view("0123456789abcdefABCDEF").find(c) != std::string_view::npos;
        };
        // An empty digest passes and reads the same as an absent one.
        if (!digest.empty() && (digest.size() != sha256Digits || !std::ranges::all_of(digest, hex))) {
            throw BadSetting(prefix + key, "must be a SHA-256 digest of 64 hexadecimal digits");
        }
    }

    void Channel(const std::string& key, std::optional<std::string>& channel) {
        Value(key, channel);
        // Names are compared exactly, so "taptap" is refused, with the accepted names listed in
        // the error.
        if (!channel || std::ranges::find(channelNames, *channel) != channelNames.end()) return;
        std::string names;
        for (const std::string_view name : channelNames) names += (names.empty() ? "" : ", ") + std::string(name);
        throw BadSetting(prefix + key, "must be one of " + names);
    }

    template <class Target>
    void Group(const std::string& key, Target& target, void (*read)(Section&, Target&)) {
        if (!Has(key)) return;
        if (!json.at(key).is_object()) throw BadSetting(prefix + key, "must be an object");
        // The group gets a Section with its own set of known keys, so "web" counts inside "hosts"
        // but not at the root. The longer prefix makes its errors read "hosts.web".
        ReadAll(json.at(key), prefix + key + ".", target, read);
    }

private:
    // Private, so that a Section comes only from ReadAll and the search for unknown keys cannot be
    // left out.
    Section(const Json& json, std::string prefix) : json(json), prefix(std::move(prefix)) {}

    bool Has(const std::string& key) {
        // Recorded before the lookup, so an absent key is known too.
        known.insert(key);
        return json.contains(key);
    }

    // Only a reference, so the parsed document has to outlive the Section.
    const Json& json;
    std::string prefix;
    std::set<std::string> known;
};

void ReadHosts(Section& section, Settings::Hosts& hosts) {
    section.Host("web", hosts.web);
    section.Host("checkTime", hosts.checkTime);
    section.Host("api", hosts.api);
    section.Host("timeConfig", hosts.timeConfig);
    section.Host("shopTime", hosts.shopTime);
    section.Host("onlineConfig", hosts.onlineConfig);
    section.Host("cloud", hosts.cloud);
    section.Host("contribution", hosts.contribution);
    section.Host("downloadPage", hosts.downloadPage);
    section.Host("verification", hosts.verification);
    section.Host("idLookup", hosts.idLookup);
}

// Just appLink and communityHost are checked as addresses; the others, serverUrl included, may be
// any text without control characters.
void ReadStore(Section& section, Settings::Store& store) {
    section.Value("clientId", store.clientId);
    section.Value("clientToken", store.clientToken);
    section.Value("serverUrl", store.serverUrl);
    section.Value("appId", store.appId);
    section.Link("appLink", store.appLink);
    section.Host("communityHost", store.communityHost);
    section.Value("groupLabelId", store.groupLabelId);
}

// Both ids must be written as numbers; one in quotes is refused.
void ReadAds(Section& section, Settings::Ads& ads) {
    section.Value("mediaId", ads.mediaId);
    section.Value("mediaKey", ads.mediaKey);
    section.Value("spaceId", ads.spaceId);
}

void ReadIdentity(Section& section, Settings::Identity& identity) {
    section.Value("accessKey", identity.accessKey);
    section.Value("accessSecret", identity.accessSecret);
    section.Value("appCodeScheme", identity.appCodeScheme);
    section.Value("appCode", identity.appCode);
}

void ReadChatGroup(Section& section, Settings::ChatGroup& chatGroup) {
    section.Value("key", chatGroup.key);
    section.Link("link", chatGroup.link);
}

// The type of each field picks its check: the switches take true or false, loginCode an integer
// and antiAddictionCodes a list of integers.
void ReadFailures(Section& section, Settings::Failures& fail) {
    section.Value("network", fail.network);
    section.Value("serverTime", fail.serverTime);
    section.Value("onlineConfig", fail.onlineConfig);
    section.Value("cloud", fail.cloud);
    section.Value("saveTransfer", fail.saveTransfer);
    section.Value("avatarUpload", fail.avatarUpload);
    section.Value("links", fail.links);
    section.Value("adStart", fail.adStart);
    section.Value("adLoad", fail.adLoad);
    section.Value("adReward", fail.adReward);
    section.Value("profile", fail.profile);
    section.Value("loginCode", fail.loginCode);
    section.Value("antiAddictionCodes", fail.antiAddictionCodes);
}

// Load reports one problem at a time, the first in this order. An unknown key inside a group comes
// up as that group is read, one at the root after everything else.
void ReadSettings(Section& section, Settings& settings) {
    section.Group("hosts", settings.hosts, ReadHosts);
    section.Group("store", settings.store, ReadStore);
    section.Group("ads", settings.ads, ReadAds);
    section.Group("identity", settings.identity, ReadIdentity);
    section.Group("chatGroup", settings.chatGroup, ReadChatGroup);
    section.Group("fail", settings.fail, ReadFailures);
    section.Digest("updateSha256", settings.updateSha256);
    section.Channel("channel", settings.channel);
    section.Value("censored", settings.censored);
    section.Value("cloudObjects", settings.cloudObjects);
}

}  // namespace

// Load assigns into this same object, so a reference to it stays good and shows the new values.
Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

std::optional<std::string> Settings::Load(const std::string& path) {
    const std::optional<std::string> text = engine::Files::Read(path);
    if (!text) return "cannot read the settings file: " + engine::Files::LastError();

    // The parser's own messages quote the file, which holds keys.
    if (!JsonText::WithinDepth(*text)) {
        return "the settings file " + path + " nests deeper than " + std::to_string(JsonText::maxDepth) + " levels";
    }
    if (!JsonText::WithinCount(*text)) {
        return "the settings file " + path + " holds more than " + std::to_string(JsonText::maxValues) + " values";
    }
    const Json json = JsonText::Parse(*text);
    // A file whose root is a list or a single value ends here, before a Section would look up keys
    // in it.
    if (!json.is_object()) return "the settings file " + path + " is not a JSON object";

    // Filled apart from the settings in force, because a refusal may leave it half read. As it
    // starts from the defaults, a key missing from the new file goes back to its default and does
    // not keep an earlier file's value.
    Settings loaded;
    try {
        Section::ReadAll(json, "", loaded, ReadSettings);
    } catch (const BadSetting& bad) {
        return "in the settings file " + path + ", " + bad.what();
    }
    Current() = std::move(loaded);
    return std::nullopt;
}
