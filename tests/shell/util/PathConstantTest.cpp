/*
 * Checks when a save slot's folder appears on disk.
 */
#include "shell/util/PathConstant.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"

TEST(PathConstant, OnlyAskingForAFileCreatesItsSlotFolder) {
    const std::string slot = engine::Files::DataDir() + "/NewArchives/archives_3";
    EXPECT_EQ(PathConstant::GetArchiveSavePath(3), slot);
    // This has to come before GetFileSavePathByIndex, which creates the folder.
    EXPECT_FALSE(engine::Files::Exists(slot));
    EXPECT_EQ(PathConstant::GetFileSavePathByIndex(3, "X"), slot + "/X");
    EXPECT_TRUE(engine::Files::IsFolder(slot));
}
