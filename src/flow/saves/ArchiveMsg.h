#pragma once

#include <cstdint>
#include <string>

// The summary of a save slot, as "ArchiveMsg.json" holds it.
struct ArchiveMsg {
    std::string roleName;
    std::string saveTime;  // Unix seconds; empty in a summary rebuilt from the slot's files.
    int isAutomatic = 0;   // Repeats archiveNum.
    int archiveNum = 0;    // The slot; -1 in the backup.
    std::int64_t roleMoney = 0;
    std::string playTime;  // The game date, such as 1年3月5日.
    std::string title;     // The author title.
    std::string version;

    // The moment of the save as local date and time, or "不详".
    std::string SaveTimeText() const;
};
