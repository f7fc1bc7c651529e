/*
 * Plays the opening comic picture by picture and then hands the save slot to character creation.
 * ShowPage loads a page's figure, ReloadAnimation starts one of its clips, and Update plays the
 * sounds and moves on when the clip is over. After a page's last picture the state is Awaiting
 * until a timer shows the next page. Init has to start it, as the state begins as Closing, in
 * which Update does nothing.
 */
#include "flow/comic/CommicPanel.h"

#include <fmt/format.h>

#include "engine/core/Prefs.h"
#include "flow/loading/StartNew.h"
#include "shell/audio/AuditionManage.h"
#include "shell/util/PathConstant.h"

REGISTER_COMPONENT(CommicPanel);

namespace {

constexpr float secondsBetweenPages = 2;

constexpr const char* rustle = "Audition/comic/page";
constexpr const char* city = "Audition/comic/city";
constexpr const char* typing = "Audition/comic/typing";
constexpr const char* idea = "Audition/comic/idea";
constexpr const char* cheer = "Audition/comic/cheer";

float StoredVolume(const char* key) {
    return Prefs::GetFloat(key, AuditionManage::defaultVolume);
}

}  // namespace

// Times are seconds from the start of a picture's clip and must ascend within a list, because
// Update looks only at the front entry.
const std::vector<std::vector<std::vector<CommicPanel::CommicSound>>> CommicPanel::pages = {
    {{{city, 0}}, {{rustle, 0}}, {{rustle, 0}}},
    {{{rustle, 0}}, {{rustle, 0}}, {{idea, 0.5F}}},
    {{{rustle, 0}}, {{city, 0}}, {{typing, 0.2F}}},
    {{{cheer, 0.3F}}, {{idea, 0.4F}}},
};

void CommicPanel::Init(int slot) {
    archiveNum = slot;
    Mute(false);
    ShowPage(0);
}

void CommicPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AuditionManage::Instance().audioSource_bgm.SetVolume(0);
    Button(Bind("btn_skip")).OnClick(WhileOpen(), [this] { Finish(); });
    Button(Bind("btn_next")).OnClick(WhileOpen(), [this] { FastForward(); });
    Button(Bind("btn_mute")).OnClick(WhileOpen(), [this] { Mute(!img_mute.IsActive()); });
}

void CommicPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    commicState = CommicState::Closing;
    commicAudioSource.Stop();
    AuditionManage::Instance().audioSource_bgm.SetVolume(StoredVolume(AuditionManage::musicVolumeKey));
}

void CommicPanel::Update() {
    if (commicState != CommicState::Playing) return;
    timer += Frame::Delta();
    // A loop, so that a long frame still starts each sound that has come due.
    while (!pendingSounds.empty() && pendingSounds.front().playTime <= timer) {
        commicAudioSource.Play(pendingSounds.front().clip);
        pendingSounds.erase(pendingSounds.begin());
    }
    if (timer >= duration) FastForward();
}

void CommicPanel::ShowPage(std::size_t index) {
    if (index >= pages.size()) return Finish();
    currentAssetDataIndex = index;
    skele_main.Load(fmt::format("{0}{1}/manhua_{1}_SkeletonData", PathConstant::spineBeginCommic, index + 1));
    ReloadAnimation(0);
}

void CommicPanel::ReloadAnimation(std::size_t index) {
    commicAudioSource.Stop();
    const auto& pictures = pages[currentAssetDataIndex];
    if (index >= pictures.size()) {
        commicState = CommicState::Awaiting;
        Timer::After(WhileOpen(), secondsBetweenPages, [this] { ShowPage(currentAssetDataIndex + 1); });
        return;
    }

    const std::string clip = std::to_string(index + 1);
    skele_main.Play(clip, false);
    currentAnimationIndex = index;
    // A copy, since Update erases the sounds as they play.
    pendingSounds = pictures[index];
    timer = 0;
    duration = skele_main.Duration(clip);
    commicState = CommicState::Playing;
}

void CommicPanel::FastForward() {
    // Taps during the wait between pages do nothing, so they can't start a second timer.
    if (commicState != CommicState::Playing) return;
    skele_main.Seek(duration);
    ReloadAnimation(currentAnimationIndex + 1);
}

void CommicPanel::Mute(bool mute) {
    // The icon's visibility is the only record of the mute state here; the mute button reads it
    // back.
    img_mute.SetActive(mute);
    commicAudioSource.SetVolume(mute ? 0 : StoredVolume(AuditionManage::effectVolumeKey));
}

void CommicPanel::Finish() {
    // Once OnCloseIng has run, a further call creates no second game.
    if (commicState == CommicState::Closing) return;
    Close();
    StartNew::S->CreatNew(archiveNum);
}
