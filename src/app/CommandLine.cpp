#include "app/CommandLine.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "platform/services/Settings.h"
#include "shell/startup/AlreadyOpen.h"

namespace Files = engine::Files;

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, const std::vector<std::string>& options,
                               const std::vector<std::string>& flags) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size() && !line.error; ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            line.words.push_back(argument);
        } else if (std::ranges::count(flags, argument) > 0) {
            line.values[argument] = "";
        } else if (std::ranges::count(options, argument) == 0) {
            line.error = "unknown option " + argument;
        } else if (++i < arguments.size() && !arguments[i].empty()) {
            line.values[argument] = arguments[i];
        } else {
            line.error = argument + " needs a value";
        }
    }
    return line;
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
    return Has(name) ? values.at(name) : fallback;
}

std::optional<Refusal> ApplySurroundings(const CommandLine& line, const std::string& defaultDataDir) {
    namespace FolderLock = engine::FolderLock;
    const std::string folder = std::filesystem::absolute(line.Get("--data-dir", defaultDataDir));
    const FolderLock::Result lock = FolderLock::Take(folder);
    if (lock.outcome == FolderLock::Outcome::heldElsewhere) {
        return Refusal{.reason = AlreadyOpen::notice, .alreadyOpen = true};
    }
    if (lock.outcome == FolderLock::Outcome::failed) return Refusal{"cannot write to the data folder: " + lock.reason};
    const std::string trial = folder + "/.writable";
    if (!Files::Write(trial, "", false) || !Files::Remove(trial)) {
        return Refusal{"cannot write to the data folder: " + Files::LastError()};
    }
    Files::SetDataDir(folder);
    if (!line.Has("--settings")) return std::nullopt;
    if (auto problem = Settings::Load(line.Get("--settings"))) return Refusal{std::move(*problem)};
    return std::nullopt;
}
