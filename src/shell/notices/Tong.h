#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/notices/NPCType.h"

enum class TongzhiStatus {
    None = 0,
    Busy = 1,  // A notice, or the event scene it opened, is in progress.
};

// The NPC dialog: the editor or the landlord slides in and speaks page by page. Notices come through EventMake.
class Tong : public Component {
public:
    // Shows a notice, or queues it behind the one in progress.
    void Chuanru(std::vector<std::string> contentArray, std::vector<std::string> npcAudios, int eventIndex,
                 bool isEndOfChapter, Action action, NPCType npcType);
    // A tap: completes the page, turns it, or closes. An event scene hands control back the same way.
    void Clseo();

    TongzhiStatus tongzhiStatus = TongzhiStatus::None;
};
