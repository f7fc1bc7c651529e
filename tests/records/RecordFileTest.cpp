#include "records/RecordFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "records/PublicData.pb.h"

namespace {

namespace Files = engine::Files;
using RecordFile::ReadResult;

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}", Files::DataDir(), name);
}

bool RunProtoc(std::string_view option, const std::string& input, const std::string& output) {
    const std::string command = fmt::format("'{}' -I '{}/src' {} records/PublicData.proto < '{}' > '{}'",
                                            INKYEARS_PROTOC, INKYEARS_SOURCE_DIR, option, input, output);
    return std::system(command.c_str()) == 0;
}

RoleData::RoleInfo RoleWithBlurb(const std::string& blurb) {
    RoleData::RoleInfo role;
    role.mutable_bookdata()->set_bookdes(blurb);
    return role;
}

TEST(RecordFile, ProtocDecodesWhatTheGameWrites) {
    RoleData::RoleInfo role = RoleWithBlurb("A long night");
    role.mutable_bookdata()->set_bookonlyid(18'000'000'000'000'000'000u);
    role.mutable_bookdata()->add_letterdata()->set_yinzhangindex(-1);
    role.mutable_alltaskdata();
    ASSERT_TRUE(RecordFile::Write(PathOf("slot/role"), role));

    ASSERT_TRUE(RunProtoc("--decode=RoleData.RoleInfo", PathOf("slot/role"), PathOf("text")));
    EXPECT_EQ(Files::Read(PathOf("text")), R"(allTaskData {
}
bookData {
  letterData {
    yinZhangIndex: -1
  }
  bookOnlyId: 18000000000000000000
  bookDes: "A long night"
}
)");
}

TEST(RecordFile, LoadsWhatProtocEncodes) {
    ASSERT_TRUE(Files::Write(PathOf("text"), R"(
        publicSetting {}
        treasureModel { treasures { settingId: 7 curLevel: -1 } }
        allPublicTaskData { taskIdList: [3, 4] }
        veryfiedGiftCodes: "笔耕不辍")"));
    ASSERT_TRUE(RunProtoc("--encode=RoleData.PublicData", PathOf("text"), PathOf("account")));

    RoleData::PublicData account;
    account.set_unlockedhighestdifficultyindex(1);
    ASSERT_EQ(RecordFile::Read(PathOf("account"), account), ReadResult::Loaded);
    EXPECT_EQ(account.unlockedhighestdifficultyindex(), 0) << "reading replaces, it does not merge";
    EXPECT_TRUE(account.has_publicsetting());
    EXPECT_FALSE(account.has_goldfingerdata());
    EXPECT_EQ(account.treasuremodel().treasures(0).curlevel(), -1);
    EXPECT_EQ(account.allpublictaskdata().taskidlist(1), 4);
    EXPECT_EQ(account.veryfiedgiftcodes(0), "笔耕不辍");
}

TEST(RecordFile, KeepsFieldsOfALaterVersion) {
    const std::string bytes = "\x78\x01\x98\x06\x2A";  // difficultyIndex 1, and an unknown field 99.
    ASSERT_TRUE(Files::Write(PathOf("role"), bytes));
    RoleData::RoleInfo role;
    ASSERT_EQ(RecordFile::Read(PathOf("role"), role), ReadResult::Loaded);
    ASSERT_TRUE(RecordFile::Write(PathOf("role"), role));
    EXPECT_EQ(Files::Read(PathOf("role")), bytes);
}

// Another writer may put a list as one entry per element; the game writes it packed, and reads both.
TEST(RecordFile, ReadsListsWrittenEitherWay) {
    const std::string unpacked = "\x42\x06\x08\x03\x08\x7F\x18\x01";  // allPublicTaskData: ids 3, 127; shown
    ASSERT_TRUE(Files::Write(PathOf("account"), unpacked));
    RoleData::PublicData account;
    ASSERT_EQ(RecordFile::Read(PathOf("account"), account), ReadResult::Loaded);
    const RoleData::TaskData& tasks = account.allpublictaskdata();
    EXPECT_EQ(std::vector<int>(tasks.taskidlist().begin(), tasks.taskidlist().end()), (std::vector<int>{3, 127}));
    EXPECT_EQ(tasks.showlist_size(), 1);

    ASSERT_TRUE(RecordFile::Write(PathOf("account"), account));
    EXPECT_EQ(Files::Read(PathOf("account")), std::string("\x42\x07\x0A\x02\x03\x7F\x1A\x01\x01"));
}

TEST(RecordFile, OnlyAWholeFileReplacesTheRecord) {
    RoleData::RoleInfo role = RoleWithBlurb("in memory");
    EXPECT_EQ(RecordFile::Read(PathOf("role"), role), ReadResult::Missing);

    std::string cut = RoleWithBlurb("on disk").SerializeAsString();
    cut.pop_back();
    ASSERT_TRUE(Files::Write(PathOf("role"), cut));
    EXPECT_EQ(RecordFile::Read(PathOf("role"), role), ReadResult::Failed);
    EXPECT_EQ(role.bookdata().bookdes(), "in memory");
    EXPECT_EQ(Files::Read(PathOf("role")), cut);

    ASSERT_TRUE(Files::Write(PathOf("role"), ""));
    EXPECT_EQ(RecordFile::Read(PathOf("role"), role), ReadResult::Loaded);
    EXPECT_FALSE(role.has_bookdata());
}

TEST(RecordFile, AFailedWriteLeavesTheEarlierSave) {
    const RoleData::RoleInfo earlier = RoleWithBlurb("earlier");
    ASSERT_TRUE(RecordFile::Write(PathOf("role"), earlier));

    EXPECT_FALSE(RecordFile::Write(PathOf("role"), RoleWithBlurb("half a character \xE7\xAC")));

    // The write begins, and is interrupted just before the new file would take the old one's place.
    Files::SetGate([steps = 0](const std::string&) mutable { return ++steps == 1; });
    const engine::Log::Capture log;
    EXPECT_FALSE(RecordFile::Write(PathOf("role"), RoleWithBlurb("later")));
    Files::SetGate({});

    EXPECT_TRUE(log.Contains(PathOf("role")));
    EXPECT_EQ(Files::Read(PathOf("role")), earlier.SerializeAsString());
    EXPECT_EQ(Files::List(Files::DataDir()), std::vector<std::string>{"role"});
}

}  // namespace
