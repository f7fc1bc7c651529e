#include "flow/saves/SaveDigests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "flow/saves/StateJson.h"
#include "records/PublicData.pb.h"
#include "shell/util/Utf8.h"

using namespace SlotFolder;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string Record(int books) {
    RoleData::RoleInfo record;
    record.mutable_propertydata()->set_gendertype(1);
    for (int i = 0; i < books; ++i) record.mutable_bookdata()->add_finishbookdatalist()->set_bookname("长夜行舟");
    return record.SerializeAsString();
}

// A slot as a save leaves it, its summary sealed. The second game differs from the first in every file.
Contents Slot(const std::string& name, bool second = false) {
    const std::int64_t money = second ? 77 : 5000;
    Contents files{
        {personFile, StateJson::Write(RoleSaves{.Name = name, .Money = money, .Houre = 22})},
        {houseFile, StateJson::Write(HouseSaves{.HouseLevel = second ? 2 : 3})},
        {finishedFile,
         StateJson::Write(std::vector<FinshedBooks>{{.Name = "长夜行舟", .Scoer = second ? "7" : "9.1"}})},
        {recordFile, Record(second ? 1 : 2)},
    };
    const ArchiveMsg summary{.roleName = name, .saveTime = "1767000000", .roleMoney = money, .version = "2.0.0"};
    files[summaryFile] = SaveDigests::Seal(StateJson::Write(summary), files);
    return files;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return Utf8::ReplaceAll(text, from, to);
}

}  // namespace

// Whatever changed a file after the save, and however much of it still reads, the file is named; a change to the
// summary, or a summary of another save, names the summary alone.
TEST(SaveDigests, NameEachFileThatIsNotTheOneTheSaveWrote) {
    const Contents sound = Slot("墨小白");
    const Contents other = Slot("墨大白", true);
    struct Case {
        const char* what;
        std::function<void(Contents&)> change;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"nothing", [](Contents&) {}, {}},
        {"a record with a part cleared", [](Contents& f) { f[recordFile] = Record(0); }, {recordFile}},
        {"a key of the person renamed",
         [](Contents& f) { f[personFile] = Replaced(f[personFile], "\"Houre\"", "\"Houra\""); },
         {personFile}},
        {"a key of the list renamed",
         [](Contents& f) { f[finishedFile] = Replaced(f[finishedFile], "\"Scoer\"", "\"Scoet\""); },
         {finishedFile}},
        {"a value of the house changed",
         [](Contents& f) { f[houseFile] = Replaced(f[houseFile], "\"HouseLevel\":3", "\"HouseLevel\":4"); },
         {houseFile}},
        {"two files changed",
         [](Contents& f) {
             f[houseFile] += " ";
             f[recordFile] += '\0';
         },
         {houseFile, recordFile}},
        {"a file from another slot", [&other](Contents& f) { f[personFile] = other.at(personFile); }, {personFile}},
        {"a file that the save did not write", [](Contents& f) { f[draftFile] = "{}"; }, {draftFile}},
        {"a value of the summary changed",
         [](Contents& f) { f[summaryFile] = Replaced(f[summaryFile], "5000", "6000"); },
         {summaryFile}},
        {"the seal's key renamed",
         [](Contents& f) { f[summaryFile] = Replaced(f[summaryFile], "\"seal\"", "\"seel\""); },
         {summaryFile}},
        {"the digests' key renamed",
         [](Contents& f) { f[summaryFile] = Replaced(f[summaryFile], "\"files\"", "\"filez\""); },
         {summaryFile}},
        {"a digest changed",
         [&sound](Contents& f) {
             const std::string digest = SaveDigests::Of(sound.at(houseFile));
             f[summaryFile] = Replaced(f[summaryFile], digest, SaveDigests::Of("x"));
         },
         {summaryFile}},
        {"the summary of another slot",
         [&other](Contents& f) { f[summaryFile] = other.at(summaryFile); },
         {summaryFile}},
        {"the summary of another slot, whose house and list are alike",
         [&other](Contents& f) {
             Contents alike = other;
             alike[houseFile] = f[houseFile];
             alike[finishedFile] = f[finishedFile];
             f[summaryFile] = SaveDigests::Seal(other.at(summaryFile), alike);
         },
         {summaryFile}},
        {"the summary written with spaces",
         [](Contents& f) { f[summaryFile] = Replaced(f[summaryFile], ",\"", ", \""); },
         {summaryFile}},
        {"an escape of the summary in small letters",
         [](Contents& f) { f[summaryFile] = Replaced(f[summaryFile], "\\u58A8", "\\u58a8"); },
         {summaryFile}},
        {"a key after the seal",
         [](Contents& f) { f[summaryFile] = Replaced(f[summaryFile], "\"}", "\",\"x\":1}"); },
         {summaryFile}},
        {"a summary from before digests with a key of its own",
         [](Contents& f) {
             f[summaryFile] = R"({"roleName":"x","saveTime":"","isAutomatic":0,"archiveNum":0,"roleMoney":0,)"
                              R"("playTime":"","title":"","version":"1.8.1","channel":"a"})";
         },
         {}},
        {"a summary from before digests, beside changed files",
         [](Contents& f) {
             f[summaryFile] = StateJson::Write(ArchiveMsg{.roleName = "墨小白"});
             f[recordFile] = Record(0);
         },
         {}},
    };
    for (const Case& row : cases) {
        Contents files = sound;
        row.change(files);
        EXPECT_EQ(SaveDigests::Changed(files), row.named) << row.what;
    }
    // A check of its own may take a file over, and a slot without a summary has nothing to compare.
    Contents listChanged = sound;
    listChanged[finishedFile] = "[{";
    EXPECT_THAT(SaveDigests::Changed(listChanged, {finishedFile}), IsEmpty());
    listChanged.erase(summaryFile);
    EXPECT_THAT(SaveDigests::Changed(listChanged), IsEmpty());
    EXPECT_EQ(SaveDigests::ChangedText({personFile, recordFile}), "JsonPerson.json、RoleDataModel在游戏之外被改动过");
}

// The seal is the summary's last key and the digest of all the text before it, as earlier versions wrote and check it,
// so that a summary sealed here holds there and the other way round.
TEST(SaveDigests, TheSummarysSealCoversTheTextBeforeIt) {
    const Contents files = Slot("墨小白");
    const std::string& sealed = files.at(summaryFile);
    const size_t at = sealed.rfind(R"(,"seal":")");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(sealed.substr(at), R"(,"seal":")" + SaveDigests::Of(sealed.substr(0, at)) + "\"}");
    const std::string unsealed = StateJson::Write(StateJson::ReadSummary(sealed));
    EXPECT_EQ(sealed.substr(0, sealed.find(R"(,"files":)")), unsealed.substr(0, unsealed.size() - 1));
    nlohmann::json digests;
    for (const auto& [name, bytes] : files) {
        if (name != summaryFile) digests[name] = SaveDigests::Of(bytes);
    }
    const std::string earlier = unsealed.substr(0, unsealed.size() - 1) + R"(,"files":)" + digests.dump();
    EXPECT_EQ(sealed, earlier + R"(,"seal":")" + SaveDigests::Of(earlier) + "\"}");
}

// A save seals its summary in one writing and takes that seal on trust; so the text must be the very one that sealing
// the written summary gives, and hold for a reader whatever the name holds.
TEST(SaveDigests, ASavesOwnSealingIsWhatAReaderFindsWhole) {
    for (const std::string name : {"墨小白", "引号\"与\\反斜杠/", "表情😀", "控制\x01\t字", "坏字节\xff\xfe"}) {
        SCOPED_TRACE(name);
        Contents files = Slot(name);
        files.erase(summaryFile);
        const ArchiveMsg summary{.roleName = name, .saveTime = "1767000000", .roleMoney = 5000, .version = "2.0.0"};
        const std::string sealed = SaveDigests::SealFiles(summary, files);
        EXPECT_EQ(sealed, SaveDigests::Seal(StateJson::Write(summary), files));
        files[summaryFile] = sealed;
        EXPECT_THAT(SaveDigests::Changed(files), IsEmpty());
        // A change to it breaks its seal.
        files[summaryFile] = Replaced(sealed, "5000", "5001");
        EXPECT_THAT(SaveDigests::Changed(files), ElementsAre(summaryFile));
    }
}

// A summary that names neither key is taken as one from before digests without being read whole, but a key spelt with
// escapes is still the key.
TEST(SaveDigests, AKeySpeltWithEscapesIsStillTheSeal) {
    Contents files = Slot("files与seal");
    const std::string sealed = files[summaryFile];
    const auto escaped = [](std::string text, bool digests, bool seal) {
        if (digests) text = Replaced(text, "\"files\"", "\"\\u0066iles\"");
        return seal ? Replaced(text, "\"seal\"", "\"se\\u0061l\"") : text;
    };
    for (const auto& [digests, seal] : {std::pair{true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(::testing::Message() << "digests " << digests << ", seal " << seal);
        files[summaryFile] = escaped(sealed, digests, seal);
        EXPECT_TRUE(SaveDigests::IsSealed(files[summaryFile]));
        EXPECT_THAT(SaveDigests::Changed(files), ElementsAre(summaryFile));
    }
    files[summaryFile] = StateJson::Write(StateJson::ReadSummary(sealed));
    EXPECT_FALSE(SaveDigests::IsSealed(files[summaryFile]));
    EXPECT_THAT(SaveDigests::Changed(files), IsEmpty());
}

// Sealing again, as a restore that gives up the backup's list does, vouches for the files as they are now, and the
// summary still reads as it did.
TEST(SaveDigests, ASealedSummaryReadsAsBeforeAndSealsAnew) {
    Contents files = Slot("墨小白");
    const ArchiveMsg read = StateJson::ReadSummary(files[summaryFile]);
    EXPECT_EQ(read.roleName, "墨小白");
    EXPECT_EQ(read.roleMoney, 5000);
    EXPECT_TRUE(SaveDigests::IsSealed(files[summaryFile]));
    EXPECT_FALSE(SaveDigests::IsSealed(StateJson::Write(read)));

    files[finishedFile] = "[]\n";
    ASSERT_THAT(SaveDigests::Changed(files), ElementsAre(finishedFile));
    files[summaryFile] = SaveDigests::Seal(files[summaryFile], files);
    EXPECT_THAT(SaveDigests::Changed(files), IsEmpty());
    EXPECT_EQ(StateJson::ReadSummary(files[summaryFile]).roleMoney, 5000);
}

// The account's seal is a field that a reader of the record skips, so an older version still reads the file; any
// change to the record or to the seal, a bit of its tag included, is told, and a file from before seals is not.
TEST(SaveDigests, TheAccountsSealHoldsOnlyForTheBytesItWasMadeOver) {
    RoleData::PublicData account;
    account.set_lastupgratedversiondata("2.0.0");
    account.set_unlockedhighestdifficultyindex(2);
    const std::string record = account.SerializeAsString();
    const std::string sealed = SaveDigests::SealAccount(record);
    RoleData::PublicData older;
    ASSERT_TRUE(older.ParseFromString(sealed));
    EXPECT_EQ(older.unlockedhighestdifficultyindex(), 2);

    const SaveDigests::OpenedAccount whole = SaveDigests::OpenAccount(sealed);
    EXPECT_TRUE(whole.sealed && !whole.changed);
    EXPECT_EQ(whole.record, record);
    for (size_t at = 0; at < sealed.size(); ++at) {
        for (const int bit : {0, 3, 5, 7}) {
            std::string flipped = sealed;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            const SaveDigests::OpenedAccount opened = SaveDigests::OpenAccount(flipped);
            EXPECT_TRUE(opened.sealed && opened.changed) << "byte " << at << ", bit " << bit;
        }
    }
    // Whatever stands behind an account that begins with a seal is under that seal: another seal after it, even one
    // that covers every byte before it, vouches for nothing.
    const std::string seal = sealed.substr(0, sealed.size() - record.size());
    std::string edited = sealed;
    edited.back() = static_cast<char>(edited.back() ^ 1);
    for (const std::string& body : {sealed, edited}) {
        for (const std::string& appended : {seal, "\xFA\x7F\x40" + SaveDigests::Of(body)}) {
            const SaveDigests::OpenedAccount opened = SaveDigests::OpenAccount(body + appended);
            EXPECT_TRUE(opened.sealed && opened.changed) << (body == sealed ? "as written" : "edited");
        }
    }
    for (const std::string& beforeSeals : {record, std::string(), std::string("\x48\x01")}) {
        const SaveDigests::OpenedAccount opened = SaveDigests::OpenAccount(beforeSeals);
        EXPECT_FALSE(opened.sealed || opened.changed);
        EXPECT_EQ(opened.record, beforeSeals);
    }
}

// A version without seals reads the sealed account, keeps the seal as a field it does not know, and writes it back
// unchanged after its own record, as every save of it does: that account is one from before seals, however often it
// went back and forth, and never told as changed. Earlier versions wrote the seal at the end, which still holds.
TEST(SaveDigests, AnAccountWrittenBackByAVersionWithoutSealsIsNoChange) {
    RoleData::PublicData account;
    account.set_lastupgratedversiondata("2.0.0");
    account.set_unlockedhighestdifficultyindex(1);
    const auto writtenBack = [](const std::string& bytes, int difficulty) {
        RoleData::PublicData older;
        EXPECT_TRUE(older.ParseFromString(bytes));
        older.set_unlockedhighestdifficultyindex(difficulty);
        return older.SerializeAsString();
    };
    const std::string sealed = SaveDigests::SealAccount(account.SerializeAsString());
    const std::string once = writtenBack(sealed, 2);
    ASSERT_TRUE(once.ends_with(sealed.substr(0, sealed.size() - account.ByteSizeLong())));  // The seal went last.
    const std::string twice = writtenBack(once, 3);
    const std::string record = account.SerializeAsString();
    const std::string earlierLayout = record + "\xFA\x7F\x40" + SaveDigests::Of(record);
    struct Case {
        const char* what;
        std::string bytes;
        bool sealed;
        int difficulty;
    };
    const Case cases[] = {
        {"written back once", once, false, 2},
        {"written back twice", twice, false, 3},
        {"sealed again after it was written back", SaveDigests::SealAccount(SaveDigests::OpenAccount(once).record),
         true, 2},
        {"sealed at the end by an earlier version", earlierLayout, true, 1},
        {"sealed at the end, and written back", writtenBack(earlierLayout, 4), false, 4},
        {"written back and sealed at the end by an earlier version",
         [&] {
             const std::string back = writtenBack(sealed, 5);
             return back + "\xFA\x7F\x40" + SaveDigests::Of(back);
         }(),
         true, 5},
    };
    for (const Case& row : cases) {
        const SaveDigests::OpenedAccount opened = SaveDigests::OpenAccount(row.bytes);
        EXPECT_EQ(opened.sealed, row.sealed) << row.what;
        EXPECT_FALSE(opened.changed) << row.what;
        RoleData::PublicData read;
        ASSERT_TRUE(read.ParseFromString(std::string(opened.record))) << row.what;
        EXPECT_EQ(read.unlockedhighestdifficultyindex(), row.difficulty) << row.what;
        // Nothing of a seal is left in the record, to be written back once more.
        EXPECT_EQ(opened.record.find("\xFA\x7F\x40"), std::string_view::npos) << row.what;
    }
}
