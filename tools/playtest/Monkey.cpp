#include "playtest/Monkey.h"

#include <deque>
#include <random>

#include "engine/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/device/Probe.h"
#include "flow/clock/Main.h"
#include "playtest/Player.h"

namespace Probe = engine::Probe;

namespace Monkey {
namespace {

constexpr float frameSeconds = 0.1F;
constexpr double patienceSeconds = 90;
constexpr size_t tapsRemembered = 25;

constexpr const char* words[] = {"墨小白",
                                 "长夜行舟",
                                 "abc123",
                                 "9",
                                 "",
                                 " ",
                                 "<size=99>大",
                                 "../..",
                                 "{}%s|$",
                                 "INKYEARS",
                                 "一二三四五六七八九十一二三四五六七八九十",
                                 "😀"};

class Run {
public:
    explicit Run(std::uint64_t seed) : dice(seed) {}

    // One move. Answers whether it was a tap.
    bool Move() {
        const std::vector<Probe::Control> controls = AwaitControls();
        if (!controls.empty()) Tap(Choose(controls));
        if (OneIn(60)) Probe::Key("escape");
        if (OneIn(300)) engine::WallClock::Advance(Roll(3 * 86400) - 86400);
        // Mostly quick, so that taps land in the middle of animations; now and then game hours go by.
        for (int frames = OneIn(12) ? Roll(100) : Roll(4); frames >= 0; --frames) Player::Step(frameSeconds);
        return !controls.empty();
    }

    std::string Trail() const { return fmt::to_string(fmt::join(trail, "\n  ")); }

private:
    int Roll(size_t sides) { return static_cast<int>(dice() % sides); }
    bool OneIn(size_t sides) { return Roll(sides) == 0; }

    // Of two controls, the one tapped less often, so that rare buttons get their turn.
    const Probe::Control& Choose(const std::vector<Probe::Control>& controls) {
        const Probe::Control& one = controls[Roll(controls.size())];
        const Probe::Control& other = controls[Roll(controls.size())];
        return tapCounts[one.path] <= tapCounts[other.path] ? one : other;
    }

    void Tap(const Probe::Control& control) {
        const auto position = Probe::Locate(control).position;
        if (!position) return;
        ++tapCounts[control.path];
        const bool twice = OneIn(10);
        trail.push_back(twice ? control.path + " (double tap)" : control.path);
        if (trail.size() > tapsRemembered) trail.pop_front();
        Probe::Press(*position);
        Probe::Release(*position);
        if (twice) {
            // A double click: the second tap in the same frame, or a frame or two later, while a window still opens.
            for (int frames = Roll(3); frames > 0; --frames) Player::Step(frameSeconds);
            Probe::PressAgain(*position);
            Probe::Release(*position);
        }
        Probe::Type(words[Roll(std::size(words))]);
    }

    // Nothing to tap, or nothing but the main screen, while time stands still.
    static bool LooksStuck(const std::vector<Probe::Control>& controls) {
        if (Main::TimeFlow) return false;
        const Node mainScreen = Scene::Find("Canvas/UI");
        const Node sideMenu = mainScreen.Find("MenuePanel");  // Opens inside the main screen, but is a page of its own.
        const auto onMainScreen = [&](const Probe::Control& control) {
            return control.node.IsInside(mainScreen) && !(sideMenu && control.node.IsInside(sideMenu));
        };
        const bool tutorialLeads = static_cast<bool>(Scene::Find("NewGuideCanvas(Clone)"));
        return controls.empty() || (!tutorialLeads && std::ranges::all_of(controls, onMainScreen));
    }

    // Lets a scene that takes no taps play to its end.
    std::vector<Probe::Control> AwaitControls() {
        const double deadline = Frame::Time() + patienceSeconds;
        for (;;) {
            std::vector<Probe::Control> controls = Probe::Controls();
            if (!LooksStuck(controls)) return controls;
            if (Frame::Time() > deadline) throw Player::Failure("the game is stuck");
            for (int frames = 0; frames < 3; ++frames) Player::Step(frameSeconds);
        }
    }

    std::mt19937_64 dice;
    std::map<std::string, int> tapCounts;
    std::deque<std::string> trail;
};

}  // namespace

void Play(int taps, std::uint64_t seed) {
    Scene::Load("Start");
    Run run(seed);
    int done = 0;
    // A logged error is a seam between features that a player would meet too, so it fails the run.
    const Log::Capture log;
    try {
        while (done < taps) {
            done += run.Move();
            if (!log.errors.empty()) throw Player::Failure(log.errors.front());
        }
    } catch (const Player::Failure& failure) {
        throw Player::Failure(
            fmt::format("after {} taps: {}\nthe last were:\n  {}", done, failure.what(), run.Trail()));
    }
}

}  // namespace Monkey
