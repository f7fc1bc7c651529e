/*
 * A command-line driver that plays the game without a person at it. It parses the arguments, fixes
 * the random seed and the clock, applies the surroundings to a scratch folder and the options, and
 * hands over to the one verb asked for. Seed, virtual time and save check are set before the
 * surroundings are applied, and the verb comes after all of them. A refusal gives status 2, while
 * a verb that ran gives 0 or 1.
 */
#include <charconv>
#include <iostream>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/core/FolderLock.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/WallClock.h"
#include "flow/saves/RecordSnapshot.h"
#include "playtest/Bench.h"
#include "playtest/Career.h"
#include "playtest/Gallery.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "playtest/Process.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"

namespace {

// Nothing ties this text to the checks: a new verb also needs its branch in RunVerb, and a new
// option its entry in the lists that main passes to Parse.
constexpr const char* usage = R"(usage: playtest VERB [--data-dir DIR] [--seed N] [--settings FILE] [--check-saves N]

  run SCRIPT [--scene NAME]            play a tap script; "-" reads standard input
  career [--style careful|casual] [--difficulty N] [--gender N] [--ads N] [--shots DIR]
                                       play five game years by taps, and print the result as JSON
  monkey [--taps N]                    tap at random, and fail when the game is stuck
  gallery DIR [--only NAME] [--extreme]
                                       write a picture of every screen; --extreme fills them with the longest
                                       names and the largest numbers, for a woman writer
  show TEMPLATE FILE [CLIP SECONDS]    write a picture of one template, or of a figure in mid-clip
  bench                                print the speed and memory figures as JSON

  --check-saves N                      at every N-th save, stop the game if a finished book the saves kept a copy
                                       of has changed without being marked
)";

// Does not end the program: the caller returns the 2 or passes it to std::exit.
int Refuse(const std::string& reason) {
    fmt::print(stderr, "playtest: {}\n", reason);
    return 2;
}

template <class Number>
Number ToNumber(const std::string& text) {
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number that fits the type. For an int, "12x" stops at the x,
    // short of the end; an empty text has no digits; "3000000000" is out of range. All three are
    // refused, as is "-1" for an unsigned type.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) std::exit(Refuse(text + " is no number"));
    return number;
}

void RunScript(const CommandLine& line) {
    Scene::Load(line.Get("--scene", "Start"));
    Player::Step();
    // RunVerb has checked that there is exactly one argument, so words[1] exists.
    if (line.words[1] != "-") return Script::RunFile(line.words[1]);
    Script::Run({std::istreambuf_iterator<char>(std::cin), {}}, "input");
}

void RunMonkey(const CommandLine& line) {
    Monkey::Play(ToNumber<int>(line.Get("--taps", "2000")), ToNumber<std::uint64_t>(line.Get("--seed", "1")));
}

void PlayCareer(const CommandLine& line) {
    const std::string style = line.Get("--style", "careful");
    // Without this check the choice below would take any word other than casual for careful.
    if (style != "careful" && style != "casual") std::exit(Refuse("the style is careful or casual"));
    Career::Play({.style = style == "casual" ? Career::Style::casual : Career::Style::careful,
                  .difficulty = ToNumber<int>(line.Get("--difficulty", "0")),
                  .gender = ToNumber<int>(line.Get("--gender", "0")),
                  .videosPerMonth = ToNumber<int>(line.Get("--ads", "4")),
                  .shotsFolder = line.Get("--shots"),
                  .seed = ToNumber<std::uint64_t>(line.Get("--seed", "1"))});
}

void ShowTemplate(const std::vector<std::string>& words) {
    Node::Instantiate("Kit/Paper");
    const Node shown = Node::Instantiate(words[1]);
    shown.SetPosition({});
    // The verb counts as a word: three words ask for a still picture, five add CLIP and SECONDS. A
    // single step of that length then takes the clip to the moment wanted.
    if (words.size() == 5) {
        Figure(shown).Play(words[3], false);
        Player::Step(ToNumber<float>(words[4]));
    }
    Player::Shot(words[2]);
}

int RunVerb(const CommandLine& line) {
    // The caller must have ruled out an empty list of words, as main does.
    const std::string& verb = line.words.front();
    const size_t arguments = line.words.size() - 1;
    // Run's true means success, so it is negated into an exit status, where success is 0.
    if (verb == "run" && arguments == 1) return !Process::Run([&] { RunScript(line); });
    if (verb == "monkey" && arguments == 0) return !Process::Run([&] { RunMonkey(line); });
    if (verb == "career" && arguments == 0) return !Process::Run([&] { PlayCareer(line); });
    if (verb == "gallery" && arguments == 1) {
        if (line.Has("--extreme")) Setups::UseExtremes();
        // The comparison turns any positive result into 1. Returned as it is, 256 would read as 0
        // where the system keeps only the low eight bits of a status.
        return Gallery::Write(line.words[1], line.Get("--only")) > 0;
    }
    if (verb == "show" && (arguments == 2 || arguments == 4)) return !Process::Run([&] { ShowTemplate(line.words); });
    if (verb == "bench" && arguments == 0) return !Process::Run(Bench::Run);
    return Refuse("unknown verb or wrong arguments (see --help)");
}

}  // namespace

int main(int argc, char** argv) {
    // Options in the first list take a value, those in the second stand alone. argv + 1 leaves out
    // the program's name.
    const auto line = CommandLine::Parse({argv + 1, argv + argc},
                                         {"--data-dir", "--seed", "--settings", "--scene", "--only", "--taps",
                                          "--style", "--difficulty", "--gender", "--ads", "--shots", "--check-saves"},
                                         {"--help", "--extreme"});
    if (line.error) return Refuse(*line.error + " (see --help)");
    // Both cases print the same text, but a call without a verb still ends with 2, so that a
    // calling script notices.
    if (line.Has("--help") || line.words.empty()) {
        fmt::print("{}", usage);
        return line.Has("--help") ? 0 : 2;
    }
    Random::Seed(ToNumber<std::uint64_t>(line.Get("--seed", "1")));
    engine::WallClock::UseVirtualTime();
    RecordSnapshot::CheckEvery(ToNumber<int>(line.Get("--check-saves", "0")));
    // Declared here so that the folder lasts through the verb and goes only as main returns.
    const engine::TemporaryFolder scratch;
    if (const auto problem = ApplySurroundings(line, scratch.Path())) return Refuse(problem->reason);
    const int status = RunVerb(line);
    // A verb's launch lets go of the folder as it ends. The gallery's are apart, so it is let go of here, before the
    // scratch folder goes.
    engine::FolderLock::Release();
    return status;
}
