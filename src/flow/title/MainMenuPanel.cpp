/*
 * Wires the title menu's buttons and decides what the menu shows. Awake only attaches the taps,
 * which pass on to StartNew or open a panel. InitBtnPos reads the save slots and picks between the
 * start and continue buttons, so it has to run once the slots are loaded, and again if they change
 * while the menu is up.
 */
#include "flow/title/MainMenuPanel.h"

#include <algorithm>

#include "app/Version.h"
#include "flow/loading/StartNew.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/DownloadArchivePanel.h"
#include "platform/consent/PrivacyAgreementPanel.h"
#include "records/RoleDataModel.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "writing/avatar/CharacterCustomizationPanel.h"

REGISTER_COMPONENT(MainMenuPanel);

namespace {

constexpr const char* ageNotice =
    "1)本游戏是一款玩法相对简单的单机类休闲游戏，适用于年满12岁及以上的用户，建议未成年人在家长监护下使用游戏产品。\n"
    "2)本游戏基于架空的故事背景和世界观，画面色彩鲜明、配乐轻快。游戏中的角色和特性均是虚拟架空的，不会与现实相混淆。"
    "游戏为没有内置付费功能的单机游戏，目前不存在社交系统。\n"
    "3)根据国家相关要求，游戏中有用户实名认证系统，未通过实名认证的用户不可进入游戏;"
    "认证为未成年人的用户除周五、周六及周日每日20时至21时外其他时间均不可进入游戏。\n"
    "4)游戏中部分玩法展现了通过努力成长让游戏角色和游戏环境产生正向变化的过程，"
    "有助于游戏用户进一步认可事物发展的自然规律。";
constexpr int alignLeft = 1;
// A second into the title's scene it starts over once more, and then stays still.
constexpr float titleReplayDelay = 1;

void HelpCustCharacter() {
    PanelMgr::Instance().OpenPanel<CharacterCustomizationPanel>(PanelParentType::None, RoleData::CharacterCustData{},
                                                                true);
}

void OpenSaveTool(ArchivePanelOperationType operation) {
    PanelMgr::Instance().OpenPanel<DownloadArchivePanel>(PanelParentType::None, operation);
}

}  // namespace

void MainMenuPanel::Awake() {
    S = this;
    // Ties each listener to this component as its owner, and gives the plain functions and lambdas
    // below one common form.
    const auto onTap = [this](Button button, Action action) { button.OnClick(this, std::move(action)); };
    // StartNew::S is looked up at the tap and not here, so StartNew need not have woken before
    // this menu.
    onTap(trans_startGame, [] { StartNew::S->CheckSaves(); });
    onTap(trans_continueGame, [] { StartNew::S->GoaheadGame(); });
    onTap(Bind("btn_manageSave"), [] { StartNew::S->ManageSave(); });
    onTap(Bind("btn_helpCustCharacter"), HelpCustCharacter);
    onTap(Bind("btn_downloadArchive"), [] { OpenSaveTool(ArchivePanelOperationType::DownloadAndUpload); });
    onTap(Bind("btn_restoreArchive"), [] { OpenSaveTool(ArchivePanelOperationType::Restore); });
    onTap(Bind("btn_privacyAgreement"),
          [] { PanelMgr::Instance().OpenPanel<PrivacyAgreementPanel>(PanelParentType::None); });
    onTap(Bind("btn_ageFitTips"), [] { PanelMgr::Instance().OpenTipsHint("适龄提示", ageNotice, true, alignLeft); });
}

void MainMenuPanel::InitBtnPos() {
    ske.Queue("animation", false, titleReplayDelay);
    // One filled slot is enough. With no save manager, or with all slots empty, the menu counts as
    // having no save.
    haveArchive = ArchiveMgr::S &&
                  std::ranges::any_of(ArchiveMgr::S->archiveMsgs, [](const auto& slot) { return slot.has_value(); });
    if (haveArchive) Log::Info("有存档");
    // Opposite conditions, so exactly one of the two buttons is active.
    trans_startGame.SetActive(!haveArchive);
    trans_continueGame.SetActive(haveArchive);

    const Game& game = Game::Instance();
    // Only the first character of the channel's name is added: version 1.2 on a channel named
    // "abc" would show as 1.2a.
    tmp_bundleVersion.Set(AppVersion() + ChannelName(game.gameChannel).substr(0, 1));
    txt_Test.SetActive(game.isDebugPack);
}
