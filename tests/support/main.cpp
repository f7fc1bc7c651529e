#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/WallClock.h"
#include "engine/device/Application.h"
#include "playtest/Process.h"

namespace {

// Gives each test an empty data folder, a fixed seed and a virtual clock, and fails it on any logged defect. It also
// counts the failed checks, so that a launch apart fails when one of its own checks did.
class Surroundings : public testing::EmptyTestEventListener {
public:
    int FailedChecks() const { return failedChecks; }

private:
    void OnTestStart(const testing::TestInfo&) override {
        folder = std::make_unique<engine::TemporaryFolder>();
        engine::Files::SetDataDir(folder->Path());
        engine::Random::Seed(1);
        engine::WallClock::UseVirtualTime();
    }

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) ++failedChecks;
    }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::Application::Shutdown();
        for (const std::string& defect : engine::Log::TakeDefects()) ADD_FAILURE() << defect;
        folder.reset();
    }

    std::unique_ptr<engine::TemporaryFolder> folder;
    int failedChecks = 0;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto surroundings = std::make_unique<Surroundings>();
    const Surroundings* counted = surroundings.get();
    Process::CountFailedChecksWith([counted] { return counted->FailedChecks(); });
    testing::UnitTest::GetInstance()->listeners().Append(surroundings.release());
    return RUN_ALL_TESTS();
}
