/*
 * Checks a novel's cast, first as plain data in NovelCast, then through the panels that show a
 * character, shape a new one and credit a story. The fixture starts a role and builds the escort
 * novel's ready-made characters from the config table, and tests add self-made ones on top. Panel
 * tests open a panel through PanelMgr, give it time to appear, then act and read through Player by
 * node name and shown text. The character dialog hands its result back by an event, so the
 * listener has to be registered before the confirm tap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "engine/device/Desktop.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "writing/characters/NovelCast.h"
#include "writing/characters/NovelCharacterLikedSingleView.h"
#include "writing/characters/NovelSelfCustCharacterPanel.h"
#include "writing/characters/NovelThanksToPanel.h"

namespace {

using RoleData::NovelCharacterData;

// The escort's cast: characters 1 and 5 are of one family.
constexpr int kEscortNovel = 10002;

class Cast : public testing::Test {
protected:
    void SetUp() override {
        Setups::StartRole();
        cast.BuildReadyMade(*DataTable::GetThemeNovelBySettingId(kEscortNovel));
        // A fatal failure here makes gtest skip the test body, so no test indexes into a cast that
        // was not built.
        ASSERT_EQ(cast.ReadyMade().size(), 5U);
    }
    // Indexes count from 0, so characters 1 and 5 are ReadyMade(0) and ReadyMade(4). An index past
    // the cast throws from at().
    const NovelCharacterData& ReadyMade(int i) const { return cast.ReadyMade().at(i); }
    // The character comes with its own id from NewSelfMade but does not belong to the cast until
    // it is passed to AddSelfMade.
    NovelCharacterData SelfMade(bool leader, const std::string& name = "甲") {
        NovelCharacterData character = cast.NewSelfMade();
        character.set_isleader(leader);
        character.set_lastname(name);
        character.set_firstname("乙");
        return character;
    }
    NovelCast cast;
};

}  // namespace

TEST_F(Cast, AReadyMadeFamilySharesItsNameAndSelfMadeCharactersKeepTheirOwn) {
    EXPECT_EQ(ReadyMade(0).lastname(), ReadyMade(4).lastname());
    EXPECT_TRUE(ReadyMade(0).isleader());
    EXPECT_EQ(ReadyMade(1).career(), "老账房");

    // Renaming the family half of one member reaches its relatives: character 5 is renamed and
    // character 1 follows, while character 2 is of another family.
    cast.SetName(ReadyMade(4).id(), NovelCast::Half::Family, "岳");
    EXPECT_EQ(ReadyMade(0).lastname(), "岳");
    EXPECT_NE(ReadyMade(1).lastname(), "岳");

    // Self-made family ids count from 0, the same numbers the ready-made families use.
    NovelCharacterData stranger = SelfMade(true);
    // Gives the stranger the very family number of character 1, so a rename that matched on the
    // number alone, across both lists, would show up below.
    stranger.set_familyid(ReadyMade(0).familyid());
    cast.AddSelfMade(stranger);
    cast.SetName(stranger.id(), NovelCast::Half::Family, "司马");
    EXPECT_EQ(cast.SelfMade().front().lastname(), "司马");
    EXPECT_EQ(ReadyMade(0).lastname(), "岳");
    EXPECT_EQ(ReadyMade(4).lastname(), "岳");
}

TEST_F(Cast, TheSelfMadeLeaderIsAlwaysFirstAndAlwaysThere) {
    cast.AddSelfMade(SelfMade(true, "一"));
    cast.AddSelfMade(SelfMade(false, "二"));
    cast.AddSelfMade(SelfMade(true, "三"));
    // Lists the family names in cast order, with a star after a leader, so that order and
    // leadership are compared in one go.
    const auto names = [this] {
        std::vector<std::string> shown;
        for (const NovelCharacterData& c : cast.SelfMade()) shown.push_back(c.lastname() + (c.isleader() ? "*" : ""));
        return shown;
    };
    // Adding 三 as leader puts it in front and takes the lead from 一, which keeps its place before
    // 二.
    EXPECT_THAT(names(), testing::ElementsAre("三*", "一", "二"));
    // Removing the leader passes the lead to the next in line, so the list is never left with
    // characters and no leader.
    cast.RemoveSelfMade(cast.SelfMade().front().id());
    EXPECT_THAT(names(), testing::ElementsAre("一*", "二"));

    while (!cast.AddRefusal()) cast.AddSelfMade(SelfMade(false));
    // Two characters were left, so the loop adds eight before AddRefusal returns a text.
    EXPECT_EQ(cast.SelfMade().size(), 10U);
    EXPECT_EQ(cast.AddRefusal(), "自定义角色数量不能超过十个哦~");
    // The cast has a leader by now, so a new character starts without the lead.
    EXPECT_FALSE(cast.NewSelfMade().isleader());
}

TEST_F(Cast, NameChecksGiveTheFirstFaultyPosition) {
    // The flag picks the list: false checks the ready-made cast, true the self-made one. -1 means
    // that no name is at fault.
    EXPECT_EQ(cast.FirstEmptyName(false), -1);
    cast.SetName(ReadyMade(2).id(), NovelCast::Half::Given, "");
    cast.SetName(ReadyMade(3).id(), NovelCast::Half::Given, "");
    // Positions count from 1 for the player's eyes: indexes 2 and 3 are empty, and the first of
    // them is reported as 3.
    EXPECT_EQ(cast.FirstEmptyName(false), 3);
    cast.SetName(ReadyMade(1).id(), NovelCast::Half::Given, "脑残");
    EXPECT_EQ(cast.FirstBannedName(false), 2);
    EXPECT_EQ(cast.FirstEmptyName(true), -1);

    RoleData::ThemeNovelData novel;
    cast.AddSelfMade(SelfMade(true));
    // With true the self-made list alone goes into the novel, so the size is 1 and not 6.
    cast.CommitTo(novel, true);
    ASSERT_EQ(novel.allcharacterdata_size(), 1);
    EXPECT_TRUE(novel.isselfcust());
}

TEST_F(Cast, ATableWhoseListsDisagreeGivesNoReadyMadeCast) {
    // Works on a copy, so the shared config table stays as it is for later tests.
    ThemeNovelSetting novel = *DataTable::GetThemeNovelBySettingId(kEscortNovel);
    // Adds a sixth character to this one list, while the appearance data still describes five.
    novel.characterInfo += "|0$路人$CN$9";
    const Log::Capture log;
    // The fixture has already built five characters, so an empty result also shows that a failed
    // build drops the earlier cast.
    cast.BuildReadyMade(novel);
    EXPECT_TRUE(cast.ReadyMade().empty());
    EXPECT_TRUE(log.Contains("默认人物捏脸数据数量与小说人物数量不同"));
}

TEST_F(Cast, AnEnglishNameIsGivenNameFirst) {
    NovelCharacterData smith = SelfMade(false);
    smith.set_nationality(static_cast<int>(Nationality::ENG));
    smith.set_firstname("奥斯卡");
    smith.set_lastname("布朗");
    // LeftHalf tells which half of the name stands on the left, and for an English name that is
    // the given one.
    EXPECT_EQ(NovelCast::LeftHalf(smith), NovelCast::Half::Given);

    const Node slot = Node::Create("rows", Scene::Find("Canvas/Panel"));
    PanelMgr::Instance().OpenSingle<NovelCharacterLikedSingleView>(slot, smith, 123456);
    Player::Wait(0.1F);
    Player::Expect("奥斯卡·布朗");
    // 123456 is 12.3456 in units of ten thousand and is cut to two decimals, as rounding would
    // give 12.35.
    Player::Expect("12.34万");
}

TEST(SelfMadeDialog, ShapesACharacterOfItsOwn) {
    Setups::StartRole();
    bool familyAnnounced = false;
    EventCenter::AddListener<EventDef::OnNovelCharacterLastNameChanged>(Scene::Find("Canvas"),
                                                                        [&] { familyAnnounced = true; });
    // Empty until the dialog announces a character, which tells "nothing was made" from a
    // character with default values.
    std::optional<NovelCharacterData> made;
    EventCenter::AddListener<EventDef::NewBookPrepare_AddTheCharacter>(
        Scene::Find("Canvas"), [&](const NovelCharacterData& character) { made = character; });

    NovelCast cast;
    PanelMgr::Instance().OpenPanel<NovelSelfCustCharacterPanel>(PanelParentType::None, cast.NewSelfMade(), true);
    Player::Wait(0.5F);
    // The character is the sole leader, so its lead cannot be switched off.
    Player::Tap("btn_leader");
    Player::Expect("至少要有一名主角哦！");
    Player::Tap("btn_rdmName");
    Player::Tap("btn_confirm");
    Player::Expect("角色身份不能为空！");

    Player::Tap("input_career");
    Player::Type("一二三四五六七八");
    Player::Expect("角色身份字数过多！");
    Player::Key("select-all");
    Player::Key("backspace");
    Player::Tap("input_left");  // Leaving the identity empty names it.
    EXPECT_THAT(Player::Dump(), testing::HasSubstr("未知角色"));

    Player::Tap("btn_female");
    Player::Tap("btn_confirm");
    ASSERT_TRUE(made);
    // The dialog drew a family name, yet that change must not be announced, as the character has
    // no relatives to follow it.
    EXPECT_FALSE(familyAnnounced);
    EXPECT_TRUE(made->isleader());
    EXPECT_EQ(made->career(), "未知角色");
    EXPECT_EQ(made->gender(), 1);
    // The gender is kept twice, in the character and in its appearance data, and one tap has to
    // change both.
    EXPECT_EQ(made->custdata().gender(), 1);
    EXPECT_EQ(made->nationality(), static_cast<int>(Nationality::CN));
    EXPECT_FALSE(made->lastname().empty());
}

TEST(Thanks, OnlyAWebAddressIsOffered) {
    // The scheme is matched without regard to case.
    for (const char* url : {"https://example.com/a", "http://example.com", "HTTPS://EXAMPLE.COM"})
        EXPECT_TRUE(NovelThanksToPanel::IsWebAddress(url)) << url;
    // Refused are other schemes, a missing scheme, a missing host, and a space or line break
    // inside the address.
    for (const char* url : {"", "https://", "javascript:alert(1)", "file:///etc/passwd", "ftp://x", "https://a b",
                            "https://x\n; rm -rf ~", "example.com"})
        EXPECT_FALSE(NovelThanksToPanel::IsWebAddress(url)) << url;

    Setups::StartRole();
    struct Case {
        const char* book;
        const char* url;
        bool offered;
    };
    // The button needs both a book name and a web address, so the second and third cases each lack
    // one of them.
    for (const Case& c : {Case{"此镖无物", "https://example.com/book", true}, Case{"", "https://example.com", false},
                          Case{"此镖无物", "file:///tmp/x", false}}) {
        auto* panel = PanelMgr::Instance().OpenPanel<NovelThanksToPanel>(PanelParentType::None, "檐下听驴", c.book,
                                                                         c.url, "武侠小说");
        Player::Wait(0.5F);
        EXPECT_EQ(Player::CanTap("btn_url"), c.offered) << c.url;
        if (c.offered) Player::Tap("btn_url");
        Player::Tap("btn_close");
        EXPECT_FALSE(panel->IsOpen());
    }
    // Covers all three rounds: the single tap on the button opened one address, unchanged.
    EXPECT_THAT(engine::Desktop::OpenedUrls(), testing::ElementsAre("https://example.com/book"));
}
