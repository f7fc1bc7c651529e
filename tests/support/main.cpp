#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/WallClock.h"
#include "engine/device/Application.h"

namespace {

// Gives each test an empty data folder, a fixed seed and a virtual clock, and fails it on any logged defect.
class Surroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder = std::make_unique<engine::TemporaryFolder>();
        engine::Files::SetDataDir(folder->Path());
        engine::Random::Seed(1);
        engine::WallClock::UseVirtualTime();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::Application::Shutdown();
        for (const std::string& defect : engine::Log::TakeDefects()) ADD_FAILURE() << defect;
        folder.reset();
    }

    std::unique_ptr<engine::TemporaryFolder> folder;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Surroundings>().release());
    return RUN_ALL_TESTS();
}
