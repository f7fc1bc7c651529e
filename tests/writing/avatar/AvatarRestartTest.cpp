/*
 * Checks that an avatar edited in one launch comes back unchanged in the next. The first launch
 * runs apart and takes the editing, the saving and the quitting; the test then reads the saved
 * record straight from its file, and last continues the game in a second launch and draws the
 * avatar. Each stage rests on the one before it, so their order matters.
 */
#include <gtest/gtest.h>

#include "../../flow/FlowTest.h"
#include "config/DataTable.h"
#include "playtest/Process.h"
#include "shell/display/UIUtil.h"
#include "writing/avatar/CharacterCustInfo.h"
#include "writing/avatar/CharacterCustSingleView.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/WritingDesk.h"

using namespace FlowTest;

namespace {

constexpr const char* kChosenSkin = "#DBBB9A";  // The seventh colour of the skin palette.

// The finder takes a record that can be changed, hence the cast; the part is only read here. The
// kind must be in the record, as the result is dereferenced.
const RoleData::CharacterCustPartData& Part(const RoleData::CharacterCustData& avatar, CharacterCustType kind) {
    return *RoleDataModel::FindPartDataByType(const_cast<RoleData::CharacterCustData&>(avatar), kind);
}

}  // namespace

// The leader of a new book is reshaped by taps, the book is confirmed and the game saved and quit; in the next launch
// the avatar is the same and every part a face needs is drawn.
TEST(AvatarRestart, AnEditedAvatarLooksLikeAPersonAfterARestart) {
    // A check that fails inside makes RunApart return false, and the test stops here, since the
    // rest needs the save.
    ASSERT_TRUE(Process::RunApart([] {
        Setups::StartDraft({.type = 0, .theme = 10002, .prepared = false});
        TheCreating::S->PPS = TheCreating::S->daGaoWriteTotalTime;
        Player::Tap("btn_Draft");
        Player::Wait(0.5F);
        Setups::DismissNotices();
        Player::Tap("LeadingCharacterSingleView/btn_avatar");
        Player::Tap("btn_random");
        Player::Tap("肤色");
        Player::Tap("btn_color");
        // Children count from zero, so 6 is the seventh swatch, the colour in kChosenSkin.
        Player::Tap(Scene::Find("Canvas/Panel").Search("trans_colors").Child(6).Require("btn_swatch"));
        Player::Tap("btn_closeColors");
        Player::Tap("btn_save");
        const Node leader = Scene::Find("LeadingCharacterSingleView");
        EXPECT_EQ(Image(leader.Search("part_9")).GetColor().Hex(), kChosenSkin) << "the cast shows the edited face";
        Player::Tap("btn_confirmUpload");
        Player::Wait(0.5F);
        Setups::DismissNotices();
        Player::Key("escape");
        Player::Tap("保存并退出");
        Player::Expect("继续游戏");
    }));
    // Parsed without the game's own loading, so that this shows what was written and not what
    // loading made of it.
    RoleData::RoleInfo saved;
    ASSERT_TRUE(saved.ParseFromString(SlotFiles(0).at(SlotFolder::recordFile)));
    const RoleData::CharacterCustData& edited = saved.bookdata().curthemenoveldata().allcharacterdata(0).custdata();
    EXPECT_EQ(Part(edited, CharacterCustType::Face).colorhex(), kChosenSkin);
    // One tap on a skin colour has to reach the body as well as the face.
    EXPECT_EQ(Part(edited, CharacterCustType::Body).colorhex(), kChosenSkin);

    Setups::Launch();
    // The leader as the theme offers it, built again for comparison: a saved record equal to it
    // would mean that the taps left no trace.
    RoleData::CharacterCustData preset;
    preset.set_gender(1);
    RoleDataModel::FillAllAvailableCharacterCustData(preset);
    CharacterCustInfo::FromJson(DataTable::GetThemeNovelCharacterCustsByNovelId(10002).front()->custJson)
        ->ConvertData(preset);
    EXPECT_NE(edited.SerializeAsString(), preset.SerializeAsString());

    StartNew::S->GoaheadGame();
    Player::Step();
    const RoleData::CharacterCustData& loaded = WritingDesk::Books().curthemenoveldata().allcharacterdata(0).custdata();
    EXPECT_EQ(loaded.SerializeAsString(), edited.SerializeAsString());

    const Node slot = Node::Create("portrait", Scene::Find("Canvas/Panel"));
    slot.SetSize({240, 240});
    auto* portrait = PanelMgr::Instance().OpenSingle<CharacterCustSingleView>(slot, loaded);
    ASSERT_TRUE(portrait);
    // Kind 7, the blush, is not in the list: its row can be "none", which draws nothing.
    for (const int kind : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11}) {
        EXPECT_TRUE(portrait->node.Require("part_" + std::to_string(kind)).IsActive()) << kind;
    }
    EXPECT_EQ(Image(portrait->node.Require("part_9")).GetColor().Hex(), kChosenSkin);
    Player::Shot("avatar-after-restart.png");
}
