#pragma once

#include <string>

#include "shell/panels/PanelBase.h"

// The page on which the phone opens.
enum class CellPhoneOpenType {
    None = 0,          // The home screen.
    MoonCardRank = 1,  // A site's month-ticket ranking.
    NewBookRank = 2,   // A site's new-book ranking.
    TapTap = 3,        // The games.
};

// The writer's phone: apps, the mailbox and the sites with their rankings. Game time stands still while it is open.
class CellPhonePanel : public PanelBase {
public:
    // The two rankings take the site's id, as text.
    void Init(CellPhoneOpenType type, const std::string& param = "");
};
