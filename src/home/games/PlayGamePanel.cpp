/*
 * Lists the phone games, lets the player choose one and plays it, plainly or at a multiple after a
 * video. The choice lives in curGameId, where 0 means none, and OnPlay() and OnWatchPlayGame()
 * both pass it through the same three checks: unlocked, not at full level, affordable. The last
 * check also stores the costs that OnPlay() builds the encounter chance and awards from. A
 * finished video comes back as a message to OnHandle(), which plays at adMultiple.
 */
#include "home/games/PlayGamePanel.h"

#include <algorithm>
#include <ranges>

#include "config/DataTable.h"
#include "flow/clock/Main.h"
#include "flow/phone/CellPhonePanel.h"
#include "home/activities/ActivityRules.h"
#include "home/activities/ProgressScene.h"
#include "home/encounters/RdmEncounterPanel.h"
#include "home/games/PlayGameSingleView.h"
#include "home/games/PlayingGame.h"
#include "home/state/HouseManage.h"
#include "platform/ads/ADController.h"
#include "platform/ads/ADRewardType.h"
#include "records/RecordEnums.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/events/GameContext.h"
#include "shell/guides/Guide.h"
#include "shell/helpers/GenderedFigure.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/RandomManager.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(PlayGamePanel);

namespace {

constexpr int adMultiple = 4;
// In per cent: until the encounter guide has been shown, a play is charged with a certain
// encounter.
constexpr int guideRate = 100;

void Toast(const std::string& text) {
    Tongzhi::S->CreatTongzhi(text);
}

using ProgressScene::PetBuff;
using ProgressScene::SmallTip;

}  // namespace

void PlayGamePanel::Init(CellPhonePanel* phone) {
    GameContext::RigsterEvent<EventDef::PlayGamePanel>(this);
    fatherPanel = phone;
    obj_txtWithADImg.SetActive(Game::Instance().censored);
    obj_txtWithoutADImg.SetActive(!Game::Instance().censored);
}

void PlayGamePanel::OnOpenIng() {
    // Closes rows left from an earlier opening, so that the list does not show the games twice.
    Clear();
    SetPanelStyle(PanelStyle::Scale);
    for (const GameSetting& game : DataTable::GameList()) {
        if (auto* row = PanelMgr::Instance().OpenSingle<PlayGameSingleView>(trans_grid, game, this)) {
            playGameSingleViewList.emplace_back(row);
        }
    }
    ShowCouponLabel();
    AddBtnListener(btn_play, [this] { OnPlay(1); });
    btn_emptyClose.RemoveAllListeners();
    AddBtnListener(
        btn_emptyClose,
        [this] {
            // Pressing the empty area closes the phone along with this panel; btn_xxxx closes this
            // panel alone.
            Close();
            if (fatherPanel && fatherPanel->IsOpen()) fatherPanel->Closed();
        },
        false);
    AddBtnListener(btn_xxxx, [this] { Close(); });
    AddBtnListener(btn_AD, [this] { OnWatchPlayGame(); });
    PanelBase::OnOpenIng();

    // The game chosen last, while it is open to this role; else the first open one.
    curGameId = 0;
    const auto open = [](const Ref<PlayGameSingleView>& row) { return row && row->IsUnlocked(); };
    // The remembered value is a position in the list, so it is checked against the present rows
    // before use: position 2 with only two rows falls back to the first open game. If no game is
    // open, curGameId stays 0 and the play buttons do nothing.
    const bool remembered = lastPlayedGameIndex >= 0 && lastPlayedGameIndex < std::ssize(playGameSingleViewList) &&
                            open(playGameSingleViewList[static_cast<std::size_t>(lastPlayedGameIndex)]);
    const auto chosen = remembered ? playGameSingleViewList.begin() + lastPlayedGameIndex
                                   : std::ranges::find_if(playGameSingleViewList, open);
    if (chosen != playGameSingleViewList.end()) OnChoosed(**chosen);
}

void PlayGamePanel::Clear() {
    for (auto& row : std::views::reverse(playGameSingleViewList)) {
        if (row) PanelMgr::Instance().CloseSingle(row.Get());
    }
    playGameSingleViewList.clear();
}

// The play after a video goes through OnPlay() and its checks again, since money, energy or levels
// may have changed since the video was requested.
void PlayGamePanel::OnHandle(const PlayGamePanelMessage& message) {
    if (message.type == TheMessageType::FinishWatchPlayGameAD) return OnPlay(adMultiple);
    if (message.type == TheMessageType::PlaySingleGame) OnPlaySingleGame(message.gameId);
}

void PlayGamePanel::OnPlaySingleGame(int gameId) {
    for (const auto& row : playGameSingleViewList) {
        if (row && row->GameId() == gameId) row->BrushShow();
    }
}

// Visits all rows rather than the chosen one alone, so that the previous choice loses its mark.
// Rows are matched by game id, and the position is remembered for the next opening.
void PlayGamePanel::OnChoosed(const PlayGameSingleView& chosen) {
    for (int index = 0; index < std::ssize(playGameSingleViewList); ++index) {
        const auto& row = playGameSingleViewList[static_cast<std::size_t>(index)];
        if (!row) continue;
        const bool same = row->GameId() == chosen.GameId();
        row->OnChoose(same);
        if (same) {
            curGameId = row->GameId();
            lastPlayedGameIndex = index;
        }
    }
}

// A game is open when its condition reads 1 followed by the id of a furniture item the player has:
// {1, 305} asks for item 305. An unknown game, a shorter condition or another first number counts
// as locked. The size test must come first, as it guards the indexing.
bool PlayGamePanel::JudgeIfAccessable() const {
    const GameSetting* game = DataTable::FindGameSetting(curGameId);
    const std::vector<int> condition = game ? CommonUtil::SplitCfgOneDepth(game->unlockCondition) : std::vector<int>{};
    const bool open =
        condition.size() >= 2 && condition[0] == 1 && RoleDataModel::Instance().FindIfHaveFurniture(condition[1]);
    if (!open) Toast("还未解锁该游戏，请前往商店购买对应手机");
    return open;
}

// Type "2" is closed by a full VIP level and type "1" by full proficiency; other types have no
// such limit here.
bool PlayGamePanel::JudgeIfCanPlay() const {
    const GameSetting* game = DataTable::FindGameSetting(curGameId);
    RoleManager& rules = RoleManager::Instance();
    bool playable = true;
    if (game && game->type == "2") playable = !rules.GetPlayGameVipData(curGameId).fullVip;
    if (game && game->type == "1") playable = !rules.GetPlayGameProficientData(curGameId).fullStgrength;
    if (!playable) Toast("该游戏满级了，请体验其它游戏");
    return playable;
}

// Besides answering, stores the energy and money cost of one play in strengthConsume and
// moneyConsume, which OnPlay() uses afterwards; it therefore has to run for the current game
// first. Nothing is deducted here, and having exactly the cost is enough.
bool PlayGamePanel::JudgeIfAffordable() {
    RoleManager& rules = RoleManager::Instance();
    const std::vector<AwardData> costs =
        rules.CalcConsume(curGameId, rules.GetPlayGameVipData(curGameId), rules.GetPlayGameProficientData(curGameId));
    strengthConsume = Arithmetic::Saturate(
        static_cast<std::int64_t>(ActivityRules::CountOf(costs, AwardType::Property, ActivityRules::energyId)));
    moneyConsume = Arithmetic::Saturate(
        static_cast<std::int64_t>(ActivityRules::CountOf(costs, AwardType::Item, ActivityRules::moneyId)));
    if (Main::Money() < moneyConsume) {
        Toast("钱不够");
        return false;
    }
    if (Role::Enegy() < strengthConsume) {
        Toast("体力不够");
        return false;
    }
    return true;
}

void PlayGamePanel::ShowCouponLabel() const {
    if (!trans_noADNum) return;
    const std::uint64_t count = ItemManager::Instance().FindItemCount(static_cast<int>(FreeADItemType::Light), true);
    Text(trans_noADNum).Set("免广告次数：" + std::to_string(count));
    trans_noADNum.SetActive(count != 0);
}

void PlayGamePanel::OnPlay(int beiShu) {
    if (curGameId == 0) return;
    Beishu = beiShu;
    // The order matters: the checks stop at the first failure, so the player sees one notice, and
    // the costs are worked out only for a game that can be played.
    if (!JudgeIfAccessable() || !JudgeIfCanPlay() || !JudgeIfAffordable()) return;
    ShowCouponLabel();
    const GameSetting* game = DataTable::FindGameSetting(curGameId);
    if (!game) return;

    // Once the guide has been shown, the chance follows the energy cost plus the player's
    // additional rate: 25 energy gives 5 per cent before that addition.
    rdmEncounterRate = Guide::S && Guide::S->HasShown(GuideId::RdmEncounter)
                           ? Arithmetic::Add(RdmEncounterPanel::GetEncounterRateByEnergyConsume(strengthConsume),
                                             RoleDataModel::Instance().GetActivityData().additionalencounterrate())
                           : guideRate;
    RoleManager& rules = RoleManager::Instance();
    rules.ChargeRdmEncounterByRate(rdmEncounterRate, EncounterType::LieDownWithPhone, false);

    const Node overlay = Node::Instantiate("UIPanel/PlayingGame", Scene::Find("Canvas"));
    // The overlay is only the display; without it the play still goes ahead and is settled by
    // PlayGame() below.
    if (overlay) {
        overlay.Stretch();
        PanelMgr::Instance().BlockTimeFlowWhile(overlay);
        Text(overlay.Require("txt_smallTips")).Set(SmallTip());
        Text(overlay.Require("txt_des")).Set(game->des);
        overlay.Require("trans_crit").SetActive(false);
        Button(overlay.Require("Confirm")).OnClick(overlay, [] { CloseCreat::UpdateAfterPlayGame(); });
        if (const Node shown = GenderedFigure::Instantiate("Works/" + game->animationUI, overlay.Require("Anim"))) {
            shown.Stretch();
        }
    }

    // Levels are read before PlayGame(), so the awards on display and the play itself rest on the
    // same levels.
    const PlayGameData vip = rules.GetPlayGameVipData(curGameId);
    const PlayGameData proficient = rules.GetPlayGameProficientData(curGameId);
    const std::uint64_t award = rules.CalcGameAward(curGameId, vip, proficient).awardCount;
    std::vector<AwardData> awards;
    awards.emplace_back(AwardType::Property, ActivityRules::inspirationId, award * static_cast<std::uint64_t>(beiShu));
    std::uint64_t pet = 0;
    if (HouseManage::S && HouseManage::S->PatControl >= 1) {
        // The pet's bonus is taken from the multiplied award: 30 at a multiple of 4 makes 120 the
        // base. It is listed as an entry of its own and stays 0 without an active pet.
        pet = ActivityRules::PercentBonus(award * static_cast<std::uint64_t>(beiShu), PetBuff());
        if (pet != 0) awards.emplace_back(AwardType::Property, ActivityRules::inspirationId, pet, true);
    }
    // Experience and VIP points grow with what one play costs, times the multiple: 20 energy at 4
    // gives 80 experience.
    awards.emplace_back(AwardType::Property, ActivityRules::experienceId,
                        static_cast<std::uint64_t>(beiShu) * static_cast<std::uint64_t>(strengthConsume));
    awards.emplace_back(AwardType::Property, ActivityRules::vipPointId,
                        static_cast<std::uint64_t>(beiShu) * static_cast<std::uint64_t>(moneyConsume));
    if (overlay) {
        if (auto* bar = overlay.Get<PlayingGame>()) bar->Begin(awards, Beishu, strengthConsume);
    }
    rules.PlayGame(curGameId, proficient, vip, beiShu, Arithmetic::Saturate(static_cast<std::int64_t>(pet)));
    Beishu = 1;
}

// Checks before the video, so that nobody watches one for a play that would be refused. The play
// itself starts from OnHandle().
void PlayGamePanel::OnWatchPlayGame() {
    if (curGameId == 0) return;
    if (!JudgeIfAccessable() || !JudgeIfCanPlay() || !JudgeIfAffordable()) return;
    ADController::S->UserOptToWatchAd(ADRewardType::PlayGame, "多倍", "_玩游戏四倍奖励", FreeADItemType::Light);
    ShowCouponLabel();
}
