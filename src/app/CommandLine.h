#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A program's arguments: options of the form `--name VALUE`, flags, and plain words.
struct CommandLine {
    // Options and flags other than those listed, and an option without its value, set `error`.
    static CommandLine Parse(const std::vector<std::string>& arguments, const std::vector<std::string>& options,
                             const std::vector<std::string>& flags);

    bool Has(const std::string& name) const { return values.contains(name); }
    std::string Get(const std::string& name, const std::string& fallback = "") const;

    std::map<std::string, std::string> values;
    std::vector<std::string> words;
    std::optional<std::string> error;
};

// What keeps a launch from starting.
struct Refusal {
    std::string reason;  // One line for the terminal.
    // A running game of this machine holds the data folder. The reason is then the player's notice, and nothing in
    // the folder was touched.
    bool alreadyOpen = false;
    // For the player's window, in Chinese: what is wrong, naming the folder or the file, and what to do about it.
    std::string notice{};
    std::optional<std::int64_t> holder{};  // The process of the game that holds the folder.
};

// Applies `--data-dir` and `--settings`, which the game and its test tool share: first of all the data folder is taken
// for this launch, until engine::Application::Shutdown. Answers what is wrong with them.
std::optional<Refusal> ApplySurroundings(const CommandLine& line, const std::string& defaultDataDir);
