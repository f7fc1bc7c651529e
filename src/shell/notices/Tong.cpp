/*
 * Runs NPC notices one after another, along with the event scenes they open. Chuanru either queues
 * a request or starts a run, which stays Busy and holds game time through a single claim at
 * PanelMgr. Show fills the dialog, TypePage types a page, and Clseo completes it, turns it or goes
 * on to FinishNotice and TryToClose. From there comes the next queued notice, a wait for the
 * scene, or the end of the run. A scene returns through Clseo too, while the dialog is hidden, so
 * status, index and notice must stay valid until then.
 */
#include "shell/notices/Tong.h"

#include "flow/clock/Main.h"
#include "records/RoleDataModel.h"
#include "shell/audio/AuditionManage.h"
#include "shell/helpers/GenderedPaths.h"
#include "shell/notices/EventMake.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(Tong);

namespace {

constexpr float textSpeed = 0.025F;  // Seconds a character.
constexpr float slideSeconds = 0.3F;

std::string SpeakerName(NPCType npcType) {
    const bool maleWriter = RoleDataModel::Instance().GetGenderType() == 0;
    if (npcType == NPCType::fangdong) {
        return std::string("<color=#6D320E>房东</color> ") + (maleWriter ? "邓阿姨" : "安叔叔");
    }
    return std::string("<color=#6D320E>责任编辑</color> ") + (maleWriter ? "琪琪" : "小禹");
}

bool VoicesAreMuted() {
    const auto& account = RoleDataModel::Instance().publicData;
    return account && account->publicsetting().mutedubbedvoice();
}

}  // namespace

void Tong::Awake() {
    btn_next.OnClick(this, [this] { Clseo(); });
}

void Tong::Update() {
    // Set again at each update, so a resume from elsewhere does not last while the dialog runs.
    Main::TimeFlow = false;
}

void Tong::LoadSpeakers() {
    const std::string folder = PathConstant::GetGenderedSpineFolderPath();
    obj_fangdong.Load(folder + "fangdong/fangdongayi_ani_SkeletonData");
    obj_bianji.Load(folder + "bianji/nvbianji_animation_SkeletonData");
}

void Tong::Chuanru(std::vector<std::string> contentArray, std::vector<std::string> npcAudios, int eventIndex,
                   bool isEndOfChapter, Action action, NPCType npcType) {
    ChuanruInfo request{std::move(contentArray), std::move(npcAudios), eventIndex,
                        isEndOfChapter,          std::move(action),    npcType};
    // Busy also covers a hidden dialog whose scene is still open, so a notice that comes then
    // waits its turn.
    if (tongzhiStatus == TongzhiStatus::Busy) {
        _chuaruQueue.push_back(std::move(request));
        return;
    }
    tongzhiStatus = TongzhiStatus::Busy;
    PanelMgr::Instance().BlockTimeFlowWhile(&timeStop);
    Log::Info("EventMaker（tongzhi）调用时停");
    Show(std::move(request));
}

void Tong::Show(ChuanruInfo next) {
    if (PanelMgr::Instance().IsAskingAboveAll()) {
        // Goes back to the front, so it keeps its place ahead of later requests until
        // ShowWaitingNotice takes it.
        _chuaruQueue.push_front(std::move(next));
        waiting = true;
        return;
    }
    notice = std::move(next);
    index = 0;
    node.SetActive(true);
    ShowNPCByNpcType(notice.npcType);
    StartRoutine(TypePage());
}

void Tong::ShowNPCByNpcType(NPCType npcType) {
    const Figure speaker = npcType == NPCType::fangdong ? obj_fangdong : obj_bianji;
    obj_bianji.SetActive(speaker == obj_bianji);
    obj_fangdong.SetActive(speaker == obj_fangdong);
    txt_name.Set(SpeakerName(npcType));

    // Typing starts during the slide, but taps count only once the speaker has arrived.
    interactive = false;
    speaker.SetPosition(trans_npcStart.Position());
    Tween::Move(speaker, trans_npcEnd.Position(), slideSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        interactive = true;
    });
}

std::string Tong::PageText() const {
    // A notice without pages gives one blank page, which the first tap closes.
    return index < notice.contents.size() ? Utf8::ReplaceAll(notice.contents[index], "\\n", "\n") : "";
}

Routine Tong::TypePage() {
    isRolling = true;
    obj_more.SetActive(false);
    PlayVoice();
    std::string typed;
    txt_page.Set(typed);
    // Split by character, not byte, so no partial UTF-8 sequence is shown; 100 characters take
    // about 2.5 seconds.
    const std::vector<std::string> characters = Utf8::Characters(PageText());
    for (const std::string& character : characters) {
        txt_page.Set(typed += character);
        co_await Seconds(textSpeed);
    }
    CompletePage();
}

void Tong::CompletePage() {
    isRolling = false;
    txt_page.Set(PageText());
    obj_more.SetActive(true);
}

void Tong::PlayVoice() {
    audioSource_NpcDuber.Stop();
    if (index >= notice.audioClipNames.size() || notice.audioClipNames[index].empty() || VoicesAreMuted()) return;
    const std::string clip =
        fmt::format("Audition/Npc/{}/{}", RoleDataModel::Instance().GetGenderType(), notice.audioClipNames[index]);
    if (engine::SoundSource::ClipExists(clip)) audioSource_NpcDuber.Play(clip);
}

void Tong::Clseo() {
    if (!interactive || tongzhiStatus != TongzhiStatus::Busy) return;
    if (isRolling) {
        StopRoutines();
        audioSource_NpcDuber.Stop();
        CompletePage();
        return;
    }
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    // When a scene hands back control, index is already past the last page, so this falls through
    // to FinishNotice again.
    if (++index < notice.contents.size()) {
        StartRoutine(TypePage());
    } else {
        FinishNotice();
    }
}

void Tong::FinishNotice() {
    // The callback may fail, or close an event scene, which taps this dialog. Neither may upset the closing.
    interactive = false;
    // Emptied before it runs, so the second pass after a scene does not run it again.
    if (const Action action = std::exchange(notice.action, {})) engine::Shielded(action);
    interactive = true;
    TryToClose();
}

void Tong::TryToClose() {
    const int sceneIndex = std::exchange(notice.eventIndex, EventIndex::none);
    // Hidden before the scene opens: the activity check below can then tell that a scene which
    // closed at once has already brought up another notice.
    Hide();
    awaitedScene.reset();
    const Node scene = sceneIndex != EventIndex::none && EventMake::S ? EventMake::S->CreatEvent(sceneIndex) : Node();
    if (node.IsActive()) return;  // The scene closed as it opened, and the next notice is already up.

    if (!_chuaruQueue.empty()) {
        ChuanruInfo next = std::move(_chuaruQueue.front());
        _chuaruQueue.pop_front();
        Show(std::move(next));
    } else if (scene) {
        awaitedScene = scene;
    } else {
        tongzhiStatus = TongzhiStatus::None;
        timeStop.RenewLifetime();
        Log::Info("EventMaker取消时停");
        Main::TimeFlow = true;
    }
}

void Tong::CheckAwaitedScene() {
    // Goes on only when a scene was awaited and its node is gone while the dialog is hidden.
    if (!awaitedScene || *awaitedScene || node.IsActive()) return;
    Log::Error("事件场景没有交还控制就关闭了：{}", node.Path());
    TryToClose();
}

void Tong::ShowWaitingNotice() {
    if (!waiting || PanelMgr::Instance().IsAskingAboveAll()) return;
    waiting = false;
    // A scene's return may already have taken the notice through TryToClose.
    if (_chuaruQueue.empty()) return;
    ChuanruInfo next = std::move(_chuaruQueue.front());
    _chuaruQueue.pop_front();
    Show(std::move(next));
}

void Tong::Hide() {
    node.SetActive(false);
    audioSource_NpcDuber.Stop();
}
