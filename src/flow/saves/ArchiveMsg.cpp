/*
 * Formats a save's stored time as text, with out-of-range seconds clamped first.
 */
#include "flow/saves/ArchiveMsg.h"

#include <algorithm>

#include "shell/util/CGameTime.h"
#include "shell/util/CommonUtil.h"

std::string ArchiveMsg::SaveTimeText() const {
    // The first second of 9999 in UTC, so no local offset reaches year 10000.
    constexpr std::int64_t year9999 = 253'370'764'800;
    if (saveTime.empty()) return "不详";
    const DateTime moment =
        CGameTime::GetDateTimeByTimeStamp(std::clamp<std::int64_t>(CommonUtil::ToInt64(saveTime), 0, year9999));
    return moment.DateText() + " " + moment.TimeText();
}
