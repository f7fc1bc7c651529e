/*
 * Drives the settings panel from one table of switches, each a name with a function that reads the
 * state and one that flips it. The state itself lives elsewhere: in the audio sources, the
 * preferences, Game and the role's data. OnOpenIng draws each switch and wires its button, and a
 * tap flips the state and then reads it back for the pictures. The remaining buttons hand over to
 * other panels, the save manager or the cache cleaner.
 */
#include "flow/settings/SetUpPanel.h"

#include "devtools/ThanksPanel.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/settings/AdCacheCleaner.h"
#include "records/RoleDataModel.h"
#include "rewards/giftcodes/GiftCodePanel.h"
#include "rules/manager/RoleManager.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/startup/Game.h"
#include "shell/util/PathConstant.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(SetUpPanel);

namespace {

RoleData::PublicSettingData& PublicSetting() {
    return *RoleDataModel::Instance().GetPublicData().mutable_publicsetting();
}

RoleData::ActivityData& Activity() {
    return RoleDataModel::Instance().GetActivityData();
}

// A volume is on at any level but 0; switching stores the full level or silence.
void FlipVolume(engine::SoundSource& source, const char* key) {
    // The level before is not remembered: a source at 0.3 goes to 0, and the next flip brings it
    // to defaultVolume, not back to 0.3.
    const float volume = source.Volume() == 0 ? AuditionManage::defaultVolume : 0;
    Prefs::SetFloat(key, volume);
    source.SetVolume(volume);
}

bool MusicOn() {
    return AuditionManage::Instance().audioSource_bgm.Volume() != 0;
}

void FlipMusic() {
    FlipVolume(AuditionManage::Instance().audioSource_bgm, AuditionManage::musicVolumeKey);
}

bool EffectsOn() {
    return AuditionManage::Instance().audioSource_this.Volume() != 0;
}

void FlipEffects() {
    FlipVolume(AuditionManage::Instance().audioSource_this, AuditionManage::effectVolumeKey);
}

bool ClickEffectOn() {
    return Game::Instance().withClickEffect;
}

void FlipClickEffect() {
    const bool on = !Game::Instance().withClickEffect;
    Log::Info("{}", on ? "点击特效打开" : "粒子特效屏蔽");
    Prefs::SetInt(Game::clickEffectKey, on ? 1 : 0);
    // Game's own flag is not written here. ShowSwitch reads that flag right after the flip, so the
    // picture changes only if a listener of this event has updated it by the time the call
    // returns.
    EventCenter::Call<EventDef::OnClickEffectStateChanged>(on);
}

bool UpgradeTipOn() {
    // The record holds the opposite, "don't mention", so a flag that is unset reads as on. The
    // theme novel, encounter and dubbed voice switches are inverted in the same way.
    return !PublicSetting().dontmentiononbookupgrade();
}

void FlipUpgradeTip() {
    PublicSetting().set_dontmentiononbookupgrade(!PublicSetting().dontmentiononbookupgrade());
}

bool ThemeNovelOn() {
    return !RoleDataModel::Instance().GetBookData().blockthemenovelcontent();
}

void FlipThemeNovel() {
    RoleManager::Instance().BlockThemeNovelContent();
}

bool EncountersOn() {
    return !Activity().rdmencounterdisable();
}

void FlipEncounters() {
    // Turning off does more than set the flag, as it also revokes through RoleManager; turning on
    // only clears the flag. The preference is written with the opposite sense, 1 for enabled.
    if (EncountersOn()) {
        Log::Info("随机事件屏蔽");
        Prefs::SetInt(SetUpPanel::rdmEncounterKey, 0);
        Activity().set_rdmencounterdisable(true);
        RoleManager::Instance().RevokeRdmEncounter();
    } else {
        Log::Info("随机事件打开");
        Prefs::SetInt(SetUpPanel::rdmEncounterKey, 1);
        Activity().set_rdmencounterdisable(false);
    }
}

bool DubbedVoiceOn() {
    return !PublicSetting().mutedubbedvoice();
}

void FlipDubbedVoice() {
    PublicSetting().set_mutedubbedvoice(!PublicSetting().mutedubbedvoice());
}

}  // namespace

// The name is the tail of three node names: "soundBGM" stands for btn_soundBGM, img_on_soundBGM
// and img_off_soundBGM. A new row needs all three in the panel.
const SetUpPanel::Switch SetUpPanel::switches[] = {
    {"soundBGM", MusicOn, FlipMusic},
    {"clickEffect", ClickEffectOn, FlipClickEffect},
    {"soundEffect", EffectsOn, FlipEffects},
    {"upgradeTip", UpgradeTipOn, FlipUpgradeTip},
    {"themeNovel", ThemeNovelOn, FlipThemeNovel},
    {"rdmEncount", EncountersOn, FlipEncounters},
    {"dubbedVoice", DubbedVoiceOn, FlipDubbedVoice},
};

void SetUpPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    for (const Switch& item : switches) {
        ShowSwitch(item);
        // Capturing the item by reference is sound because the table is static and outlives the
        // panel; a local copy would be gone by the time of the tap.
        AddBtnListener(Bind(std::string("btn_") + item.name), [this, &item] {
            item.flip();
            ShowSwitch(item);
        });
    }
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_quitGame, [] {
        if (ArchiveMgr::S) ArchiveMgr::S->QuitAndSave();
    });
    AddBtnListener(btn_giftCode, [] { PanelMgr::Instance().OpenPanel<GiftCodePanel>(PanelParentType::None); });
    AddBtnListener(btn_thanks, [] { PanelMgr::Instance().OpenPanel<ThanksPanel>(PanelParentType::None); });
    // The volume window's opener clicks by itself.
    btn_volume.RemoveAllListeners();
    // Set directly and not through AddBtnListener, which would add a click sound to the opener's
    // own. The listeners are cleared first, so opening the panel again does not stack them.
    btn_volume.OnClick(WhileOpen(), OpenVolumes);
    btn_clearAdApk.SetActive(true);
    AddBtnListener(btn_clearAdApk, [] { PanelMgr::Instance().OpenCommonHint(clearAskText, "提示", ClearAdApk); });
}

void SetUpPanel::OpenVolumes() {
    // The volume window lies in a layer beneath the dialogs, so this panel and the phone beneath it make way.
    PanelMgr::Instance().CloseAllPanel(PanelMgr::Instance().GetPanelParent(PanelParentType::None));
    CloseCreat::SettingOpen();
}

// Asks for the state anew instead of taking it from the caller, so the pictures follow what was
// really stored.
void SetUpPanel::ShowSwitch(const Switch& item) {
    const bool on = item.isOn();
    Bind(std::string("img_on_") + item.name).SetActive(on);
    Bind(std::string("img_off_") + item.name).SetActive(!on);
}

void SetUpPanel::ClearAdApk() {
    // Reached only through the confirm dialog of btn_clearAdApk. The cleaning is finished before
    // the hint opens, since the hint's text is made from its report.
    const AdCacheCleaner::Report report =
        AdCacheCleaner::Clean(PathConstant::GetGameCacheFolderPath(), Files::DataDir());
    PanelMgr::Instance().OpenTipsHint("提示", AdCacheCleaner::Summary(report), true, 1);
}
