/*
 * Plays a tap script line by line: the first word picks a command from a table, and the rest of
 * the line is its argument. An include is played in place by recursion, so an included file shares
 * the press set by the file around it, and may change it for the lines that follow. Run puts that
 * press back to its default before each script. A Failure gains the file, number and text of each
 * script line it passes through on its way out.
 */
#include "playtest/Script.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/WallClock.h"
#include "playtest/Player.h"
#include "shell/util/Utf8.h"

namespace Script {
namespace {

using Player::Failure;

// The outermost script has depth 0, so sixteen nested includes are played and the seventeenth
// throws.
constexpr int maxIncludeDepth = 16;

// How long the finger stays down in the taps of the script being played; set by `press`.
Player::Press tapPress = Player::Press::forAFrame;

// Takes the last word off a command's argument, as a number.
float PopNumber(std::string& argument) {
    // With no space in the argument, rfind gives npos, and adding 1 wraps it to 0: the only word
    // is taken whole.
    const size_t start = argument.rfind(' ') + 1;
    const char* end = argument.data() + argument.size();
    float number = 0;
    const auto result = std::from_chars(argument.data() + start, end, number);
    // from_chars stops at the first character that does not fit, so "3s" fails for not reaching
    // the end; it does accept "inf" and "nan", which isfinite turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) throw Failure("a number is missing");
    argument = Utf8::Trim(argument.substr(0, start));
    return number;
}

void Drag(std::string argument) {
    // Numbers come off the end, last one first: "Map 30 -5" gives down -5, then right 30, and
    // leaves "Map", which may itself hold spaces.
    const float down = PopNumber(argument);
    const float right = PopNumber(argument);
    Player::Drag(argument, right, down);
}

void Hold(std::string argument) {
    const float seconds = PopNumber(argument);
    Player::Hold(argument, seconds);
}

void Taps(std::string argument) {
    const float apart = PopNumber(argument);
    const float count = PopNumber(argument);
    if (count != std::floor(count)) throw Failure("a count of taps is whole");
    // Clamped before the cast, as a float beyond the range of int has no defined conversion; 5000
    // taps become 1000.
    Player::Taps(argument, static_cast<int>(std::clamp(count, -1.0F, 1000.0F)), apart, tapPress);
}

void SetPress(std::string argument) {
    if (argument != "held" && argument != "quick") throw Failure("a press is held or quick");
    tapPress = argument == "quick" ? Player::Press::withinAFrame : Player::Press::forAFrame;
}

void RunCommand(const std::string& verb, const std::string& argument) {
    static const std::map<std::string, void (*)(std::string)> commands = {
        {"tap", [](std::string name) { Player::Tap(name, tapPress); }},
        {"click", [](std::string name) { Player::Tap(name, Player::Press::withinAFrame); }},
        {"doubletap", [](std::string name) { Player::DoubleTap(name, Player::frameSeconds, tapPress); }},
        {"taps", Taps},
        {"press", SetPress},
        {"hold", Hold},
        {"drag", Drag},
        {"type", [](std::string text) { Player::Type(text); }},
        {"key", [](std::string name) { Player::Key(name); }},
        {"close", [](std::string) { Player::CloseWindow(); }},
        {"wait", [](std::string seconds) { Player::Wait(PopNumber(seconds)); }},
        {"until", [](std::string text) { Player::Until(text); }},
        {"expect", [](std::string text) { Player::Expect(text); }},
        {"absent", [](std::string text) { Player::ExpectAbsent(text); }},
        {"clock", [](std::string seconds) { engine::WallClock::Advance(PopNumber(seconds)); }},
        {"shot", [](std::string file) { Player::Shot(file); }},
        {"dump", [](std::string) { fmt::print("{}\n", Player::Dump()); }},
    };
    const auto command = commands.find(verb);
    if (command == commands.end()) throw Failure("unknown command");
    if (argument.empty() && verb != "dump" && verb != "close") throw Failure("an argument is missing");
    command->second(argument);
}

std::string Read(const std::string& file) {
    const auto script = Files::Read(file);
    if (!script) throw Failure("cannot read " + Files::LastError());
    return *script;
}

void RunLines(const std::string& script, const std::string& file, int depth) {
    if (depth > maxIncludeDepth) throw Failure("includes go round in a circle");
    std::istringstream lines(script);
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        const std::string line(Utf8::Trim(raw));
        if (line.empty() || line.starts_with('#')) continue;
        // Without a space find gives npos, so the whole line is the verb and the argument is
        // empty.
        const std::string verb = line.substr(0, line.find(' '));
        const std::string argument(Utf8::Trim(line.substr(verb.size())));
        try {
            if (verb == "include") {
                // Looked for beside the including file: "b" named in "tests/a" is "tests/b".
                const std::string included = std::filesystem::path(file).parent_path() / argument;
                RunLines(Read(included), included, depth + 1);
            } else {
                RunCommand(verb, argument);
            }
        } catch (const Failure& failure) {
            // Nested includes stack up: "a:3: include b: b:7: tap Door: reason".
            throw Failure(fmt::format("{}:{}: {}: {}", file, number, line, failure.what()));
        }
    }
}

}  // namespace

void RunFile(const std::string& file) {
    Run(Read(file), file);
}

void Run(const std::string& script, const std::string& file) {
    tapPress = Player::Press::forAFrame;
    RunLines(script, file, 0);
}

}  // namespace Script
