/*
 * Runs one fixed sequence and collects its figures in a single JSON object, printed at the end.
 * The order matters: the title is timed and measured idle before a serial starts, and the panel,
 * save and final memory figures are taken after 720 game hours have been played. Wall time comes
 * from a steady clock, processor time and memory from the operating system.
 */
#include "playtest/Bench.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/Engine.h"
#include "engine/device/Probe.h"
#include "flow/saves/ArchiveMgr.h"
#include "platform/sdk/SDKManager.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "rewards/tasks/TaskControlPanel.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Work>
double Time(Work&& work) {
    const auto start = Clock::now();
    work();
    return MillisecondsSince(start);
}

// The second field of statm is the resident size in pages, hence the multiplication by the page
// size. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Counts the processor time of all threads in the process, so a share derived from it can exceed
// 100 percent.
double CpuSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

// Takes a copy, so sorting leaves the caller's samples in order. The index is rounded down without
// interpolation: for 720 samples, a share of 0.99 gives 711.81 and picks index 711.
double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    const auto index = static_cast<size_t>(share * static_cast<double>(samples.size() - 1));
    return samples[index];
}

// Real frames at 60 a second, drawn as a window would draw them, for the share of a core that idling costs.
double IdleCorePercent(double seconds) {
    const double cpuBefore = CpuSeconds();
    const auto start = Clock::now();
    const auto frame = std::chrono::microseconds(16'667);
    // Deadlines advance from the start by fixed steps, so one late frame does not shift the later
    // ones.
    for (auto next = start; MillisecondsSince(start) < seconds * 1000; next += frame) {
        Player::Step();
        engine::Probe::Draw();
        std::this_thread::sleep_until(next + frame);
    }
    // Divides by the time that really passed, which may overrun the request: 0.6 processor seconds
    // over 3 seconds give 20.
    return 100 * (CpuSeconds() - cpuBefore) / (MillisecondsSince(start) / 1000);
}

// Game hours pass one a frame while a serial runs; each hour is timed on its own.
std::vector<double> HourTimes(int hours) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(hours));
    for (int hour = 0; hour < hours; ++hour) times.push_back(Time([] { Setups::PassHours(1); }));
    return times;
}

}  // namespace

void Run() {
    nlohmann::ordered_json figures;
    Prefs::SetInt(SDKManager::verifiedKey, 1);

    const auto launched = Clock::now();
    Scene::Load("Start");
    Player::Step();
    engine::Probe::Draw();
    figures["firstPictureMs"] = MillisecondsSince(launched);
    Player::WaitUntil([] { return Scene::Name() == Game::gameScene; }, "the title", 30);
    Player::Step();
    engine::Probe::Draw();
    figures["titleMs"] = MillisecondsSince(launched);
    figures["titleIdleCorePercent"] = IdleCorePercent(3);
    figures["titleResidentMB"] = ResidentMegabytes();

    Setups::StartSerial();
    const std::vector<double> steps = HourTimes(24 * 30);
    figures["stepMedianMs"] = Percentile(steps, 0.5);
    figures["stepP99Ms"] = Percentile(steps, 0.99);

    auto& panels = PanelMgr::Instance();
    const auto openTasks = [&] {
        Ref<TaskControlPanel> tasks = panels.OpenPanel<TaskControlPanel>(PanelParentType::None);
        Player::Step();
        return tasks;
    };
    // Covers opening, one step and closing; the waits stay outside the timing.
    figures["panelFirstOpenMs"] = Time([&] { panels.ClosePanel(openTasks().Get()); });
    Player::Wait(0.5F);
    figures["panelReopenMs"] = Time([&] { panels.ClosePanel(openTasks().Get()); });
    Player::Wait(0.5F);

    // The game is taken within the step, and its files are written and flushed in the background.
    figures["saveMs"] = Time([] { ArchiveMgr::S->AutoSave("测速"); });
    // Adds the call's own time to the wait for background work: 5 ms and then 40 ms give 45.
    figures["saveWrittenMs"] = figures["saveMs"].get<double>() + Time(Files::FinishBackground);
    figures["gameResidentMB"] = ResidentMegabytes();
    fmt::print("{}\n", figures.dump());
}

}  // namespace Bench
