/*
 * Shoots the game's notices: two guide hints for each gender, then the small lines and bubbles
 * crowded onto one screen. ShootHint dismisses its notice after the shot, so the next hint starts
 * on a clear screen.
 */
#include "flow/clock/Main.h"
#include "playtest/Gallery.h"
#include "playtest/Player.h"
#include "playtest/Setups.h"
#include "shell/effects/Move.h"
#include "shell/guides/Guide.h"
#include "shell/notices/EventMake.h"
#include "shell/notices/MessageText.h"
#include "shell/notices/ThinkandCom.h"
#include "shell/notices/Tongzhi.h"
#include "shell/notices/WhisperBubble.h"

namespace {

void ShootHint(GuideId id, const std::string& name) {
    // The guide's entry is put back to 0 so that the hint can be given whatever the role has
    // already seen. The list goes by index and not by id, and at throws if there is no such entry.
    Guide::S->Guides.at(Guide::GetGuideIndex(id)) = 0;
    Guide::S->GuideCharge(id);
    Player::Wait(4);
    Gallery::Shot(name);
    Setups::DismissNotices();
}

void ShootSpeakers(int gender) {
    Setups::StartRole({.gender = gender});
    ShootHint(GuideId::Start, "editor");
    ShootHint(GuideId::LandLadyIntro, "landlord");
}

}  // namespace

GALLERY_PAGE(notices_male) {
    ShootSpeakers(0);
}

GALLERY_PAGE(notices_female) {
    ShootSpeakers(1);
}

GALLERY_PAGE(notices_small) {
    Setups::StartRole();
    MessageText::S->CreatMessage("《长夜行舟》登上了新书榜，快去看看吧！");
    Player::Wait(2.5F);
    for (const char* thought : {"主角叫什么好呢……", "先想书名，还是先吃饭？", "开头三章，定生死啊"}) {
        ThinkandCom::S->Addthink(thought);
    }
    Tongzhi::S->CreatTongzhi("灵感不足，出门走走吧！");
    const Node bubble = Node::Instantiate("Notices/WhisperBubble");
    bubble.SetPosition({-100, -160});
    bubble.Get<WhisperBubble>()->Whisper(1, "排了三个小时的队，终于见到作者本人了！");
    Player::Step();
    Gallery::Shot("lines");

    Player::Wait(3);
    Move::S->CreatMo();
    Gallery::Shot("motive");

    Move::S->CloseMove();
    // At ten at night the bedtime line comes back under any line that pushes it down.
    Setups::PassHours(22 - Main::TimeShow());
    Player::Step();
    // This empty thought is the line that does the pushing. The step before it lets the bedtime
    // line appear, and the step after it lets that line come back.
    ThinkandCom::S->Addthink("");
    Player::Step();
    Gallery::Shot("bedtime");
}
