#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/Sound.h"
#include "shell/notices/NPCType.h"

enum class TongzhiStatus {
    None = 0,
    Busy = 1,  // A notice, or the event scene it opened, is in progress.
};

// One notice.
struct ChuanruInfo {
    std::vector<std::string> contents;        // The pages.
    std::vector<std::string> audioClipNames;  // A voice for each page; may be shorter.
    int eventIndex = -1;                      // The scene that follows, an EventIndex.
    bool isEndOfChapter = false;
    Action action;  // Runs after the last page.
    NPCType npcType = NPCType::bianji;
};

// The NPC dialog: the editor or the landlord slides in and speaks page by page. Notices come through EventMake.
// A run of notices, with the scenes they open, counts as one page that stops game time.
class Tong : public Component {
public:
    // Shows a notice, or queues it behind the one in progress.
    void Chuanru(std::vector<std::string> contentArray, std::vector<std::string> npcAudios, int eventIndex,
                 bool isEndOfChapter, Action action, NPCType npcType);
    // A tap: completes the page, turns it, or closes. An event scene hands control back the same way.
    void Clseo();

    // Loads the two speakers, who depend on the writer's gender.
    void LoadSpeakers();
    // An event scene that went without handing control back closes the dialog all the same.
    void CheckAwaitedScene();
    // A notice that came while the close button's question stood comes once it has been answered.
    void ShowWaitingNotice();

    void Awake() override;
    void Update() override;

    TongzhiStatus tongzhiStatus = TongzhiStatus::None;

private:
    void Show(ChuanruInfo next);
    void ShowNPCByNpcType(NPCType npcType);
    std::string PageText() const;
    Routine TypePage();
    void CompletePage();
    void PlayVoice();
    void FinishNotice();
    void TryToClose();
    void Hide();

    Button btn_next = Bind("btn_next");
    Text txt_page = Bind("txt_page");
    Text txt_name = Bind("txt_name");
    Node obj_more = Bind("obj_more");
    Figure obj_bianji = Bind("Content/Dialog/npc/BianjiAnim");
    Figure obj_fangdong = Bind("Content/Dialog/npc/FangdongAnim");
    Node trans_npcStart = Bind("trans_npcStart");
    Node trans_npcEnd = Bind("trans_npcEnd");
    engine::SoundSource audioSource_NpcDuber{node};

    ChuanruInfo notice;
    std::deque<ChuanruInfo> _chuaruQueue;
    std::size_t index = 0;     // The page on show.
    bool interactive = false;  // False while the speaker slides in.
    bool isRolling = false;    // A page is being typed.
    Owner timeStop;
    std::optional<Node> awaitedScene;  // The event scene that the hidden dialog waits for.
    bool waiting = false;              // The queue's first notice waits for the close question's answer.
};
