#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's log. Warnings and worse go to standard error; INKYEARS_VERBOSE=1 in the environment shows every line.
namespace engine::Log {

enum class Level {
    Info,
    Warning,
    Error,   // Bad data or a failed operation, which the game survives.
    Defect,  // A fault of the build itself: a missing template, node, picture or sound. It fails any test.
};

void Write(Level level, const std::string& line);

// The format is always a literal; text from outside goes in as an argument: Log::Error("{}", text).
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Defect(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Defect, fmt::format(format, std::forward<Args>(args)...));
}

// The defects logged since the last call.
std::vector<std::string> TakeDefects();

// Collects the lines written while it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    bool Contains(std::string_view text) const;

    std::vector<std::string> lines;
    std::vector<std::string> errors;  // Those of level Error or worse.
};

}  // namespace engine::Log
