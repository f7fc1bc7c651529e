/*
 * Cuts the birth date out of a resident number and turns it into limits on play time and top-ups.
 * The date travels as text: the Extract methods write it, ParseDate checks it, IsMeetAge compares
 * its whole years with today, and the limits follow from those answers. The single instance adds
 * the holiday list, which its constructor loads and the play-time limit consults.
 */
#include "platform/identity/IdentityHandle.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/Engine.h"
#include "shell/util/CGameTime.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

namespace {

constexpr const char* holidayFile = "/2020_data.txt";
constexpr std::size_t birthDateStart = 6;
constexpr std::int64_t holidayPlaySeconds = 10800;
constexpr std::int64_t weekdayPlaySeconds = 5400;

// From "yyyyMMdd".
std::string WithDashes(std::string digits) {
    // The later dash goes in first so that the earlier position does not shift: 20080315 becomes
    // 200803-15, then 2008-03-15.
    return digits.insert(6, "-").insert(4, "-");
}

// An unreadable birth date meets no age and gets 0, like a child under 8. For a single top-up, age
// 12 gives 50 and age 17 gives 100; noLimit is -1, so test for it before comparing amounts.
int TopUpCap(std::string_view birthDate, int from8, int from16) {
    if (IdentityHandle::IsMeetAge18(birthDate)) return IdentityHandle::noLimit;
    if (IdentityHandle::IsMeetAge16To18(birthDate)) return from16;
    return IdentityHandle::IsMeetAge8To16(birthDate) ? from8 : 0;
}

}  // namespace

IdentityHandle::IdentityHandle() {
    Log::Info("身份实例初始化");
    ReadHolidayDay();
}

IdentityHandle& IdentityHandle::Instance() {
    static IdentityHandle instance;
    return instance;
}

std::string IdentityHandle::ExtractIDCard18(std::string_view number) {
    return number.size() < birthDateStart + 8 ? "" : WithDashes(std::string(number.substr(birthDateStart, 8)));
}

std::string IdentityHandle::ExtractIDCard15(std::string_view number) {
    return number.size() < birthDateStart + 6 ? "" : WithDashes("19" + std::string(number.substr(birthDateStart, 6)));
}

std::optional<DateTime> IdentityHandle::ParseDate(std::string_view text) {
    const std::vector<std::string> fields = Utf8::Split(text, '-');
    if (fields.size() != 3 || fields[0].size() != 4 || fields[1].size() != 2 || fields[2].size() != 2) return {};
    const DateTime date{CommonUtil::ToInt32(fields[0]), CommonUtil::ToInt32(fields[1]), CommonUtil::ToInt32(fields[2])};
    // The right form is not enough: 2023-02-29 splits well, but ok() refuses it.
    const bool exists = date.year > 0 && (std::chrono::year(date.year) / date.month / date.day).ok();
    return exists ? std::optional(date) : std::nullopt;
}

int IdentityHandle::WholeYears(const DateTime& birth, const DateTime& now) {
    // Month and day compare as a pair: for a birth on 2008-03-15, 2026-03-14 gives 18 - 1 = 17
    // years and the day after gives 18.
    const bool birthdayToCome = std::pair(now.month, now.day) < std::pair(birth.month, birth.day);
    return now.year - birth.year - (birthdayToCome ? 1 : 0);
}

bool IdentityHandle::IsMeetAge(std::string_view birthDate, Age age) {
    // Indexed by Age, so both must keep the same order.
    constexpr std::array years{8, 16, 18};
    const std::optional<DateTime> birth = ParseDate(birthDate);
    return birth && WholeYears(*birth, CGameTime::Now()) >= years.at(static_cast<std::size_t>(age));
}

bool IdentityHandle::IsMeetAge8To16(std::string_view birthDate) {
    return IsMeetAge8(birthDate) && !IsMeetAge(birthDate, Age::Age16);
}

bool IdentityHandle::IsMeetAge16To18(std::string_view birthDate) {
    return IsMeetAge(birthDate, Age::Age16) && !IsMeetAge18(birthDate);
}

std::int64_t IdentityHandle::LimitGameTotalTime(const DateTime& date, std::string_view birthDate) const {
    if (IsMeetAge18(birthDate)) return noLimit;
    // An unreadable birth date ends up here too and gets a minor's time: 3 hours on a holiday, 1.5
    // otherwise.
    return IsHolidayByDate(date) ? holidayPlaySeconds : weekdayPlaySeconds;
}

int IdentityHandle::SingleTopUpAmount(std::string_view birthDate) {
    return TopUpCap(birthDate, 50, 100);
}

int IdentityHandle::MonthTopUpAmount(std::string_view birthDate) {
    return TopUpCap(birthDate, 200, 400);
}

void IdentityHandle::ReadHolidayDay() {
    const std::optional<std::string> text = Files::Read(Files::DataDir() + holidayFile);
    if (!text) return;
    // Appends without clearing, so a second call repeats the entries.
    for (const std::string& date : Utf8::Split(*text, ',')) holidayDayList.push_back(Utf8::Trim(date));
}

bool IdentityHandle::IsHolidayByDate(const DateTime& date) const {
    // Compares texts, so the file must spell its dates exactly as DateText does.
    return std::ranges::find(holidayDayList, date.DateText()) != holidayDayList.end();
}
