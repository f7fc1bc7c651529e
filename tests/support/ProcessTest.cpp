#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "playtest/Process.h"

namespace {

// Checks that fail here do so on purpose, inside a launch that the test expects to fail.
constexpr const char* onPurpose = "(failing on purpose inside a launch apart)";

void FailAnAssertion() {
    ASSERT_EQ(1, 2) << onPurpose;
    engine::Files::Write(engine::Files::DataDir() + "/past the assertion", "");
}

}  // namespace

TEST(Process, ALaunchApartFailsWhenACheckInsideItFails) {
    EXPECT_FALSE(Process::RunApart([] { EXPECT_EQ(8, 99) << onPurpose; }));
    EXPECT_FALSE(Process::RunApart([] { ADD_FAILURE() << onPurpose; }));
    EXPECT_FALSE(Process::RunApart(FailAnAssertion));
    EXPECT_FALSE(engine::Files::Exists(engine::Files::DataDir() + "/past the assertion"));
    EXPECT_TRUE(Process::RunApart([] { EXPECT_EQ(8, 8); }));
}

TEST(Process, AFailureBeforeTheLaunchIsNotTheLaunchs) {
    // The parent fails a check, then launches apart: the launch itself passes. It runs in a process of its own, so
    // that the check failed before it does not fail this test.
    std::fflush(nullptr);
    const pid_t parent = ::fork();
    if (parent == 0) {
        ADD_FAILURE() << "(failing on purpose before a launch apart)";
        const bool passing = Process::RunApart([] { EXPECT_TRUE(true); });
        const bool failing = Process::RunApart([] { ADD_FAILURE() << onPurpose; });
        std::fflush(nullptr);
        ::_exit(passing && !failing ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(parent, &status, 0), parent);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
