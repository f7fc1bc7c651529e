#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

// A small record of the cloud store: named texts and integers.
struct CloudObject {
    // None when the field is absent or of the other kind.
    std::optional<std::string> Text(const std::string& key) const { return Field<std::string>(key); }
    std::optional<std::int64_t> Integer(const std::string& key) const { return Field<std::int64_t>(key); }

    std::map<std::string, std::variant<std::string, std::int64_t>> fields;

private:
    template <class T>
    std::optional<T> Field(const std::string& key) const {
        const auto found = fields.find(key);
        if (found == fields.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }
};
