/*
 * Tests avatars from their rules up to their upload: how parts are changed and bound, the flat
 * JSON form, the renderer, the editor driven by taps, and the sending of a contributor's file. The
 * Avatars fixture starts a role before each of its tests; Editor adds a way to open the panel and
 * keeps what the panel hands back. Refusals and results are mostly seen through the notices on the
 * screen, so a test waits for one to pass, or dismisses it, before going on to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/DataTable.h"
#include "platform/services/FileService.h"
#include "platform/services/Settings.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "support/LoopbackServer.h"
#include "writing/avatar/AvatarContributions.h"
#include "writing/avatar/AvatarRules.h"
#include "writing/avatar/CharacterCustInfo.h"
#include "writing/avatar/CharacterCustSingleView.h"
#include "writing/avatar/CharacterCustomizationPanel.h"
#include "writing/avatar/ColorChoosePanel.h"

namespace {

using RoleData::CharacterCustData;
using RoleData::CharacterCustPartData;

// The cast is there because the finder takes a record that can be changed; nothing is changed
// through it here. The kind must be in the record, as the result is dereferenced.
const CharacterCustPartData& Part(const CharacterCustData& avatar, CharacterCustType kind) {
    return *RoleDataModel::FindPartDataByType(const_cast<CharacterCustData&>(avatar), kind);
}

// The table must have a row for this kind, position and gender, as the result is dereferenced.
const CharacterCustSetting& Row(CharacterCustType kind, int position, int gender) {
    return *DataTable::GetCharacterCustSettingByTypeAndIndex(kind, position, gender);
}

class Avatars : public testing::Test {
protected:
    void SetUp() override { Setups::StartRole(); }
};

}  // namespace

TEST_F(Avatars, BoundPartsFollowByPositionAndOnlyForTheirGender) {
    struct Case {
        int gender;
        CharacterCustType chosen, bound;
        int position;
        int boundPosition;  // Where the bound part ends up.
    };
    // The first two cases differ only in gender: a fringe at position 2 takes the plait along to 2
    // for gender 0, but leaves it at 0 for gender 1. The last two have the pupil follow the eye,
    // and the body follow the face.
    const Case cases[] = {
        {0, CharacterCustType::Fringe, CharacterCustType::Plait, 2, 2},
        {1, CharacterCustType::Fringe, CharacterCustType::Plait, 2, 0},
        {0, CharacterCustType::Eye, CharacterCustType::Pupil, 4, 4},
        {1, CharacterCustType::Face, CharacterCustType::Body, 3, 3},
    };
    for (const Case& c : cases) {
        CharacterCustData avatar = AvatarRules::NewAvatar(c.gender);
        AvatarRules::ChangePartIcon(avatar, Row(c.chosen, c.position, c.gender));
        // The record holds the id as a number and the table holds it as text, hence the
        // conversion.
        EXPECT_EQ(Part(avatar, c.chosen).settingid(), CommonUtil::ToInt32(Row(c.chosen, c.position, c.gender).id));
        EXPECT_EQ(Part(avatar, c.bound).iconname(), Row(c.bound, c.boundPosition, c.gender).iconName)
            << static_cast<int>(c.chosen) << " for gender " << c.gender;
    }
}

TEST_F(Avatars, TheFlatFormRoundTripsAndLeavesAMissingKindAlone) {
    CharacterCustData avatar = AvatarRules::NewAvatar(1);
    AvatarRules::DrawRandomParts(avatar);
    AvatarRules::SetColour(avatar, CharacterCustType::Gill, "#FFB9CD");
    const std::string json = CharacterCustInfo(avatar, "100011").ToJson();
    EXPECT_THAT(json, testing::StartsWith(R"({"Name":"100011","gender":1,"_0":")"));

    // The copy starts as the other gender, so the bytes can match only if the gender is taken from
    // the JSON as well as the parts.
    CharacterCustData copy = AvatarRules::NewAvatar(0);
    CharacterCustInfo::FromJson(json)->ConvertData(copy);
    EXPECT_EQ(copy.SerializeAsString(), avatar.SerializeAsString());

    // Two kinds are spoilt in different ways, one missing and one cut short; both must leave the
    // fresh avatar's own part as it was, while the other kinds are still taken over.
    CharacterCustInfo withoutBlush = *CharacterCustInfo::FromJson(json);
    withoutBlush.parts[static_cast<int>(CharacterCustType::Gill)].reset();
    withoutBlush.parts[static_cast<int>(CharacterCustType::Brow)] = "3330402|f_level";  // Too short to use.
    CharacterCustData fresh = AvatarRules::NewAvatar(1);
    // Has to be in place before the conversion, whose message is checked below.
    const Log::Capture log;
    withoutBlush.ConvertData(fresh);
    // The source avatar's blush was given #FFB9CD, so white shows that nothing of it was carried
    // over.
    EXPECT_EQ(Part(fresh, CharacterCustType::Gill).colorhex(), "#FFFFFF");
    EXPECT_EQ(Part(fresh, CharacterCustType::Brow).SerializeAsString(),
              Part(AvatarRules::NewAvatar(1), CharacterCustType::Brow).SerializeAsString());
    // The mouth was left whole in the flat form, so it must still arrive: a bad kind does not stop
    // the rest.
    EXPECT_EQ(Part(fresh, CharacterCustType::Mouth).settingid(), Part(avatar, CharacterCustType::Mouth).settingid());
    // 7 is the number of Gill, the kind that was removed.
    EXPECT_TRUE(log.Contains("不包含的类型：7"));
    // Valid JSON, but a list where an object is needed: it gives no avatar.
    EXPECT_FALSE(CharacterCustInfo::FromJson("[1,2]"));
}

TEST_F(Avatars, TheRendererDrawsEveryPartThatHasAPicture) {
    const Node slot = Node::Create("slot", Scene::Find("Canvas/Panel"));
    slot.SetSize({120, 120});
    CharacterCustData avatar;  // Empty: the renderer completes its copy.
    auto* view = PanelMgr::Instance().OpenSingle<CharacterCustSingleView>(slot, avatar);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Shown().custparts_size(), 15);
    // A slot of 120 by 120 has the view drawn at half its size.
    EXPECT_FLOAT_EQ(view->node.Scale(), 0.5F);
    EXPECT_TRUE(view->node.Require("part_9").IsActive());   // The face.
    EXPECT_FALSE(view->node.Require("part_7").IsActive());  // No blush: its first row is "none".
    EXPECT_EQ(Image(view->node.Require("part_0")).GetColor().Hex(), "#FFD3DF");
}

class Editor : public Avatars {
protected:
    // Opens the panel on a record, as a player's editor or as the contributor's tool, and gives it
    // half a second before the test taps anything. What the panel hands to its callback ends up in
    // saved.
    CharacterCustomizationPanel& Open(const CharacterCustData& avatar, bool contributor = false) {
        auto* panel = PanelMgr::Instance().OpenPanel<CharacterCustomizationPanel>(
            PanelParentType::None, avatar, contributor, [this](const CharacterCustData& result) { saved = result; });
        Player::Wait(0.5F);
        return *panel;
    }
    // Empty until the panel calls back, which tells "nothing was saved" from any saved avatar.
    std::optional<CharacterCustData> saved;
};

TEST_F(Editor, OpensOnTheFringeAndKeepsTheCallersRecordUntilSaved) {
    CharacterCustData avatar = AvatarRules::NewAvatar(0);
    AvatarRules::ChangePartIcon(avatar, Row(CharacterCustType::Fringe, 1, 0));
    // Taken before the panel opens, so that a change made to the caller's record while editing
    // would show after the close.
    const std::string before = avatar.SerializeAsString();
    CharacterCustomizationPanel& editor = Open(avatar);
    EXPECT_EQ(editor.SelectedKind(), CharacterCustType::Fringe);
    // A male record has no tabs of its own for the back hair and the tail.
    Player::ExpectAbsent("马尾");

    Player::Tap("眉毛");
    Player::Tap("btn_close");
    EXPECT_FALSE(saved);
    EXPECT_EQ(avatar.SerializeAsString(), before);

    Open(avatar);
    Player::Tap("btn_random");
    // The eyebrow tab chosen before the close is not remembered: the panel is on the fringe again.
    EXPECT_EQ(editor.SelectedKind(), CharacterCustType::Fringe);
    const CharacterCustData randomised = editor.Editing();
    // A random draw may change the pictures but must keep the colours, so each part is compared
    // with the caller's part of the same kind.
    for (const CharacterCustPartData& part : randomised.custparts())
        EXPECT_EQ(part.colorhex(), Part(avatar, static_cast<CharacterCustType>(part.type())).colorhex());
    Player::Tap("btn_save");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->SerializeAsString(), randomised.SerializeAsString());
}

TEST_F(Editor, TheEyesPaletteOpensOnThePupilsColourAndTintsThePupil) {
    CharacterCustData avatar = AvatarRules::NewAvatar(1);
    AvatarRules::SetColour(avatar, CharacterCustType::Eye, "#9071D4");
    CharacterCustomizationPanel& editor = Open(avatar);
    Player::Tap("嘴部");
    // The mouth's tab offers no colours.
    EXPECT_FALSE(Player::CanTap("btn_color"));

    Player::Tap("眼睛");
    Player::Tap("btn_color");
    const ColorChoosePanel* palette = Scene::Find("Canvas/Panel").GetInChildren<ColorChoosePanel>();
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->Current(), "#9071D4");
    // A first tap on white is a change, not the colour already chosen.
    Player::Tap(palette->node.Require("trans_colors").Child(0).Require("btn_swatch"));  // The palette's first.
    // A colour picked on the eye's tab goes to the pupil, and the eye itself must be white.
    EXPECT_EQ(Part(editor.Editing(), CharacterCustType::Pupil).colorhex(), "#85FAF2");
    EXPECT_EQ(Part(editor.Editing(), CharacterCustType::Eye).colorhex(), "#FFFFFF");
}

TEST_F(Editor, TheContributorsToolRefusesWhatCannotBeSent) {
    Open({}, true);
    Player::Tap("btn_add");
    Player::Expect("对应小说人物表格的编号不能为空！");
    Player::Wait(3);
    Player::Tap("input_name");
    Player::Type("1000a1");
    Player::Tap("btn_add");
    Player::Expect("对应小说人物表格的编号只能是数字！");
    Player::Wait(3);
    Player::Tap("btn_upload");
    Player::Expect("捏脸作者这里需要署名~！");
    Player::Wait(3);
    // Three ways for a name to leave its folder or break a path: a slash after dots, a backslash,
    // and two dots in the middle.
    for (const char* name : {"../别处", "a\\b", "青..柠"}) {
        Player::Tap("input_custerName");
        // Selects the name from the turn before, so that typing replaces it instead of adding to
        // it.
        Player::Key("select-all");
        Player::Type(name);
        Player::Tap("btn_upload");
        Player::Expect("署名里不能有");
        // Each turn expects the same words, so without the wait the notice of one name could pass
        // for that of the next.
        Player::Wait(3);
    }
    // A refused name must not be remembered; an upload that succeeds stores it under this key.
    EXPECT_FALSE(Prefs::Has("CharacterCustByWhow"));
}

TEST_F(Editor, TheNoticeTellsOfTheFileOnlyOnceItIsWritten) {
    Open({}, true);
    Player::Tap("btn_write");
    Player::Expect("至少记录一个角色后才能导出！");
    Player::Wait(3);
    Player::Tap("input_name");
    Player::Type("100011");
    Player::Tap("btn_add");
    Player::Expect("添加成功！");

    // The gate turns down every write, and is lifted right after the tap, so that only this one
    // export fails.
    Files::SetGate([](const std::string&) { return false; });
    Player::Tap("btn_write");
    Files::SetGate({});
    Player::Expect("捏脸数据保存失败");
    // A failed export must not also claim that the file was saved.
    Player::ExpectAbsent("捏脸数据已保存在");
    Player::Tap("知道了");

    Player::Tap("btn_write");
    Player::Expect("捏脸数据已保存在");
    const auto written = Files::Read(PathConstant::GetCharacterCustFileOutPath() + "/custs.txt");
    ASSERT_TRUE(written);
    // The export is a list of avatars in the flat form. The record passed to Open was empty, which
    // gives gender 0.
    EXPECT_THAT(*written, testing::StartsWith(R"([{"Name":"100011","gender":0,)"));
}

TEST_F(Editor, AnUploadReachesTheContributorsFolderAndAFailureIsTold) {
    CharacterCustomizationPanel& editor = Open({}, true);
    Player::Tap("input_name");
    Player::Type("100012");
    Player::Tap("btn_add");
    Player::Tap("btn_write");
    Player::Tap("知道了");
    ASSERT_EQ(editor.Recorded().size(), 1U);

    Player::Tap("input_custerName");
    Player::Type("青柠");
    Player::Tap("btn_upload");
    Player::Until("捏脸角色数据上传成功", 5);
    // The file lands in a folder named after the signature.
    EXPECT_TRUE(Files::Exists(Files::DataDir() + "/LocalServer/CharacterCusts/青柠/custs.txt"));
    EXPECT_EQ(Prefs::GetString("CharacterCustByWhow"), "青柠");
    Player::Tap("知道了");

    Settings::Current().fail.avatarUpload = true;
    Player::Tap("btn_upload");  // The stored name serves.
    Player::Until("捏脸角色数据上传失败：连不上服务器", 5);
    Player::Tap("知道了");

    // The simulated failure has to be lifted first: the next upload is to fail for want of the
    // exported file, not of a connection.
    Settings::Current().fail.avatarUpload = false;
    ASSERT_TRUE(Files::Remove(PathConstant::GetCharacterCustFileOutPath()));
    Player::Tap("btn_upload");
    Player::Until("捏脸角色数据上传失败：还没有导出的捏脸文件", 5);
}

// A contribution host that sends the upload on: only a move within itself is followed.
TEST_F(Editor, AnUploadRedirectedToAnotherServerFailsAndSendsNothingThere) {
    // Would answer any request with success, so an upload that followed the redirect here would
    // show the wrong notice as well as leave a request behind.
    const LoopbackServer elsewhere([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, ""}; });
    // The handler below runs on the server's threads while the test changes detour, hence the
    // mutex. Both are declared before host, so that they outlive the handler that refers to them.
    std::mutex mutex;
    LoopbackServer::Reply detour;
    const LoopbackServer host([&](const LoopbackServer::Request& request) {
        const std::lock_guard lock(mutex);
        // The landing path has an answer of its own; given the detour too, the last case would be
        // redirected to itself over and over.
        return request.target == "/landed" ? LoopbackServer::Reply{200, ""} : detour;
    });
    Settings::Current().hosts.contribution = host.Url();
    Open({}, true);
    Player::Tap("input_name");
    Player::Type("100012");
    Player::Tap("btn_add");
    Player::Tap("btn_write");
    Player::Tap("知道了");
    Player::Tap("input_custerName");
    Player::Type("青柠");

    // The fields are status, body, location, repeat and promised length: {200, "ok", "", 1, 100}
    // promises 100 bytes and sends 2 before the connection closes. The case that succeeds stays
    // last, because the checks after the loop look at the last request that host received.
    const std::vector<std::pair<LoopbackServer::Reply, const char*>> cases{
        {{307, "", elsewhere.Url() + "/mobile.php/file/uploadNoExt"},
         "捏脸角色数据上传失败：服务器把请求转给了别的服务器"},
        {{302, "", elsewhere.Url() + "/mobile.php/file/uploadNoExt"},
         "捏脸角色数据上传失败：服务器把请求转给了别的服务器"},
        {{500, ""}, "捏脸角色数据上传失败：服务器答复出错（HTTP 500）"},
        {{200, "ok", "", 1, 100}, "捏脸角色数据上传失败：服务器答复到一半时连接断开了"},
        {{307, "", "/landed"}, "捏脸角色数据上传成功"}};
    for (const auto& [reply, notice] : cases) {
        {
            const std::lock_guard lock(mutex);
            detour = reply;
        }
        Player::Tap("btn_upload");
        Player::Until(notice, 5);
        Player::Tap("知道了");
    }
    EXPECT_TRUE(elsewhere.Requests().empty());
    EXPECT_EQ(host.Requests().back().target, "/landed");
    // A 307 asks for the same request again at the new place, so the file must be sent a second
    // time.
    EXPECT_THAT(host.Requests().back().body, testing::HasSubstr("filename=\"custs.txt\""));
}

TEST(AvatarServer, TheStandInRefusesAPathOutOfTheContributorsFolder) {
    Setups::StartRole();
    const std::string file = Files::DataDir() + "/custs.txt";
    ASSERT_TRUE(Files::Write(file, "[]"));
    for (const std::string name : {"..", "../../Saves", "a\\b", "a\nb"}) {
        // Empty until the answer comes, so the comparison with false fails on a missing answer as
        // it does on a success.
        std::optional<bool> ok;
        FileService::Upload(Scene::Find("Canvas"), FileService::Server::AvatarUpload, {file}, {"CharacterCusts", name},
                            [&ok](const engine::Http::Response& reply) { ok = reply.ok; });
        Player::Wait(0.1F);
        EXPECT_EQ(ok, false) << name;
    }
    EXPECT_FALSE(Files::Exists(Files::DataDir() + "/LocalServer/Saves"));
}

TEST(ContributorNames, OnlyOnePlainSegmentIsSafe) {
    for (const char* name : {"青柠", "Xiao Man", "a.b"}) EXPECT_TRUE(AvatarContributions::IsSafeName(name)) << name;
    // A single dot inside a name is fine, as in "a.b", but two together are not, wherever they
    // stand. Control characters, here the tab and 0x7F, are refused as well as the empty name.
    for (const char* name : {"", "a/b", "a\\b", "..", "青..柠", "tab\there", "\x7F"})
        EXPECT_FALSE(AvatarContributions::IsSafeName(name)) << name;
}
