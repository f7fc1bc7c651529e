/*
 * Encodes the model's record through a RecordSnapshot, parses the bytes back and compares them
 * with the live record or with single fields. The fixture works on the one shared RoleDataModel,
 * filled with three books, and steps frames by hand, since which changes a save picks up depends
 * on the frame they fall in. Books changed through the model's own accessors must reach the next
 * save, while those changed directly through the message keep their earlier copy.
 */
#include "flow/saves/RecordSnapshot.h"

#include <gtest/gtest.h>

#include "engine/scene/Frame.h"
#include "records/RoleDataModel.h"

namespace {

RoleData::FinishBookData& AddBook(RoleData::RoleInfo& record, std::uint64_t id, const std::string& name) {
    RoleData::FinishBookData& book = *record.mutable_bookdata()->add_finishbookdatalist();
    book.set_bookonlyid(id);
    book.set_bookname(name);
    book.add_shourus(100);
    book.add_novelcontents("第一章，雨夜。");
    RoleData::NovelCharacterData& lead = *book.mutable_curthemenoveldata()->add_allcharacterdata();
    lead.set_firstname("砚");
    lead.set_lastname("沈");
    return book;
}

class RecordSnapshotTest : public testing::Test {
protected:
    RecordSnapshotTest() {
        model.RoleInfo.emplace();
        model.GetRoleInfo().mutable_propertydata()->set_curlight(7);
        model.GetBookData().set_chubannum(2);
        AddBook(model.GetRoleInfo(), 11, "长夜书");
        AddBook(model.GetRoleInfo(), 22, "山河笔").add_xuzuobook()->set_bookname("山河笔·续");
        AddBook(model.GetRoleInfo(), 33, "灯下客");
        NextFrame();
    }

    static void NextFrame() { engine::Frame::Step(0.02F); }

    // What a save taken now would load as.
    RoleData::RoleInfo Saved() {
        RoleData::RoleInfo loaded;
        // The snapshot is a temporary that ends with this statement, so a test can read and change
        // the record again once this returns.
        EXPECT_TRUE(loaded.ParseFromString(RecordSnapshot(model).Encode()));
        return loaded;
    }

    std::string Live() { return model.GetRoleInfo().SerializeAsString(); }

    RoleDataModel& model = RoleDataModel::Instance();
};

TEST_F(RecordSnapshotTest, ASaveLoadsAsTheRecordItWasTakenFrom) {
    EXPECT_EQ(Saved().SerializeAsString(), Live());
    // No frame passes between the two saves, so emptying the list must show in the second one
    // regardless.
    model.ChangeFinishBooks().Clear();
    EXPECT_EQ(Saved().SerializeAsString(), Live());
    EXPECT_EQ(model.GetBookData().chubannum(), 2) << "the record is whole again after the snapshot";
}

TEST_F(RecordSnapshotTest, OnlyMarkedBooksAreCopiedAgain) {
    Saved();
    NextFrame();
    model.GetFinishBookDataByBookOnlyId(11)->set_user(5000);
    model.GetBookData().mutable_finishbookdatalist(2)->set_user(9);  // Unmarked: the saves keep their copy.
    model.GetRoleInfo().mutable_propertydata()->set_curlight(8);
    NextFrame();
    RoleData::RoleInfo saved = Saved();
    EXPECT_EQ(saved.bookdata().finishbookdatalist(0).user(), 5000);
    EXPECT_EQ(saved.bookdata().finishbookdatalist(2).user(), 0);
    EXPECT_EQ(saved.propertydata().curlight(), 8);

    NextFrame();
    // Book 33 moves from place 2 to 1, and its live user is still 9. Equality therefore needs this
    // access to the whole list to bring in the change left out above.
    model.ChangeFinishBooks().erase(model.ChangeFinishBooks().begin());
    EXPECT_EQ(Saved().SerializeAsString(), Live());
}

TEST_F(RecordSnapshotTest, AChangeInTheFrameOfASaveReachesTheNextSave) {
    // Fetched before the save and written after it: the next save must not rely on the copy taken
    // in between.
    RoleData::FinishBookData* book = model.GetFinishBookDataByBookOnlyId(22);
    Saved();
    book->add_shourus(40);
    NextFrame();
    EXPECT_EQ(Saved().SerializeAsString(), Live());
}

TEST_F(RecordSnapshotTest, ANewRoleSharesNothingWithTheLast) {
    Saved();
    NextFrame();
    RoleDataModel::Clear();
    RoleDataModel& next = RoleDataModel::Instance();
    next.RoleInfo.emplace();
    // The same id as a book of the last role, so a copy kept by id alone would bring back the old
    // name.
    AddBook(next.GetRoleInfo(), 11, "另一本书");
    NextFrame();
    RoleData::RoleInfo loaded;
    ASSERT_TRUE(loaded.ParseFromString(RecordSnapshot(next).Encode()));
    EXPECT_EQ(loaded.SerializeAsString(), next.GetRoleInfo().SerializeAsString());
}

TEST_F(RecordSnapshotTest, TheCheckStopsAtAnUnmarkedChange) {
    Saved();
    NextFrame();
    model.GetBookData().mutable_finishbookdatalist(1)->set_bookname("改了名");
    NextFrame();
    RecordSnapshot::CheckEvery(1);
    EXPECT_DEATH(Saved(), "");
    // The death test runs its statement in a child process, so the static setting has to be put
    // back here for later tests.
    RecordSnapshot::CheckEvery(0);
}

}  // namespace
