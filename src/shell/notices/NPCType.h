#pragma once

// Who speaks in the NPC dialog.
enum class NPCType {
    bianji = 0,    // The editor.
    fangdong = 1,  // The landlord.
};
