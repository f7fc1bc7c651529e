/*
 * Drives the role creation screen as a player would, by taps and typed text, and then reads the
 * created role out of RoleDataModel. OpenCreation launches the program and puts the screen on the
 * canvas, so an account file that a test wants read has to be written before it. Refusals show up
 * as toasts, which ExpectToast sees through to their end before the next step.
 */
#include "config/DataTable.h"
#include "records/RecordFile.h"
#include "rewards/items/ItemManager.h"
#include "rules/RulesTest.h"
#include "rules/creation/RoleCreat.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

namespace {

using namespace Player;

void OpenCreation() {
    Setups::Launch();
    Node::Instantiate(RoleCreat::templatePath, Scene::Find("Canvas"));
    Step();
}

// Select-all makes the typed text replace what the field holds, so names tried one after another
// don't run together.
void EnterName(const std::string& name) {
    Tap("Pname");
    Key("select-all");
    Type(name);
}

// Waiting for the fade matters when the same words come twice: a toast left over from one step
// would otherwise satisfy the next expectation.
void ExpectToast(const std::string& text) {
    Expect(text);
    WaitUntil([&] { return !Sees(text); }, "the toast to fade");
}

TEST(CreationTest, EachRefusalIsExplained) {
    OpenCreation();
    Tap("btn_create");
    ExpectToast("名字不能为空");
    for (const auto& [name, refusal] :
         {std::pair{"abcdefgh", "您的名字太长"}, {"脑残作者", "该名字包含敏感字"}, {"墨a", "该名字包含了非中文"}}) {
        EnterName(name);
        Tap("btn_create");
        ExpectToast(refusal);
    }
    // Eight characters are one too many. The toast comes from the typing itself, with no tap on
    // btn_create, and the first seven stay in the field, which is the name checked at the end.
    EnterName("一二三四五六七八");
    ExpectToast("您的名字太长");
    // This tap takes the choice of male away, so the creation is refused for want of a gender. The
    // same tap further down sets it again.
    Tap("btn_male");
    Tap("btn_create");
    ExpectToast("请选择一个性别");
    Tap("btn_difficulty");
    ExpectToast("未解锁难度2");

    Tap("btn_male");
    Tap("btn_create");
    ASSERT_TRUE(RoleDataModel::Instance().InitOk);
    EXPECT_EQ(Role::Name, "一二三四五六七");
    EXPECT_EQ(RoleDataModel::Instance().GetGenderType(), RoleCreat::male);
    EXPECT_EQ(RoleDataModel::Instance().GetRoleInfo().difficultyindex(), 0);
}

TEST(CreationTest, TheChoicesReachTheRoleWithoutTyping) {
    // With this record on disk the difficulty button switches between 0 and 1 instead of refusing.
    // It must be written before the screen opens.
    RoleData::PublicData veteran;
    veteran.set_lastupgratedversiondata("1.7.9");
    ASSERT_TRUE(RecordFile::Write(PathConstant::GetPublicDataPath(), veteran));
    OpenCreation();

    Tap("btn_female");
    // One tap for each career goes one step past the table's last entry, and btn_lastCareer must
    // still end on that entry, as the career id below shows.
    for (const CareerSetting& career : DataTable::CareerNameList()) {
        Expect(career.careerName + "·");
        Tap("btn_nextCareer");
    }
    Tap("btn_lastCareer");
    EXPECT_TRUE(Scene::Find("difficultyRedPoint"));
    // Three taps, an odd number, leave the difficulty at 1, the value that the role and the
    // account record must show afterwards. The red point has to be gone by then.
    for (const int difficulty : {1, 0, 1}) {
        Tap("btn_difficulty");
        EXPECT_EQ(RoleCreat::curDifficulty, difficulty);
    }
    EXPECT_FALSE(Scene::Find("difficultyRedPoint"));
    Tap("btn_randomName");
    Tap("btn_create");

    RoleDataModel& model = RoleDataModel::Instance();
    ASSERT_TRUE(model.InitOk);
    EXPECT_EQ(model.GetGenderType(), RoleCreat::female);
    EXPECT_EQ(model.GetRoleInfo().difficultyindex(), 1);
    EXPECT_EQ(std::to_string(model.GetRoleInfo().propertydata().careerid()), DataTable::CareerNameList().back().id);
    EXPECT_EQ(model.GetPublicData().unlockedhighestdifficultyindex(), 1);
}

TEST(CreationTest, EachCareerStartsTheRoleWithItsFirstTheme) {
    Setups::Launch();
    const auto& careers = DataTable::CareerNameList();
    ASSERT_GT(careers.size(), 1U);
    for (std::size_t career = 0; career < careers.size(); ++career) {
        SCOPED_TRACE(careers[career].careerName);
        OpenCreation();
        // The id decides when to stop, so the test doesn't depend on which career the screen opens
        // with. The page count ends the loop if the wanted career never comes up, and the id check
        // below then fails.
        for (std::size_t page = 0; page < careers.size() && RoleCreat::curCareer->id != careers[career].id; ++page) {
            Tap("btn_nextCareer");
        }
        Tap("btn_randomName");
        Tap("btn_create");
        ASSERT_TRUE(RoleDataModel::Instance().InitOk);
        EXPECT_EQ(std::to_string(RoleDataModel::Instance().GetRoleInfo().propertydata().careerid()),
                  careers[career].id);
        // The career's fitting items are one text in the table. Its first number is the theme that
        // the new role must own.
        const int theme = CommonUtil::SplitCfgOneDepth(careers[career].fitItemId).front();
        EXPECT_GE(ItemManager::Instance().FindItemCount(theme, false), 1U);  // The common draws may repeat it.
    }
}

// Difficulty 2 stays locked, as on a new account, and creating a role must not write over the
// bytes that were there.
TEST(CreationTest, ADamagedAccountFileIsLeftAlone) {
    const std::string damaged = "\xff\xff\xff";
    Files::Write(PathConstant::GetPublicDataPath(), damaged);
    OpenCreation();
    Tap("btn_difficulty");
    ExpectToast("未解锁难度2");
    Tap("btn_randomName");
    Tap("btn_create");
    EXPECT_EQ(Files::Read(PathConstant::GetPublicDataPath()), damaged);
}

TEST(CreationTest, BackLeadsToTheTitle) {
    OpenCreation();
    Tap("RoleCreat(Clone)/btn_back");
    ExpectAbsent("创建角色");
    EXPECT_TRUE(Scene::Find("MainMenu"));
}

}  // namespace
