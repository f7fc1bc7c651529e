/*
 * Checks that applying task reports to a statistics record holds counters at the top of their
 * range instead of wrapping round. Plain counters are driven through a table of cases, while the
 * money total and the counts kept in lists are covered separately. The records are built in
 * memory, so no role or manager is needed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "records/RoleInfo.pb.h"
#include "rewards/statistics/Statistics.h"

namespace {

using Statistics::Record;

constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();

// A statistics record comes from a file, so any count in it may already stand at the end of its range.
TEST(Statistics, ACountAtTheEndOfItsRangeStaysThere) {
    // Each case pairs a report with the setter and getter of the field it raises, as pointers to
    // members, so that one loop can serve every counter.
    const struct {
        TaskType type;
        ProcessValue value;
        void (Record::*set)(std::int32_t);
        std::int32_t (Record::*get)() const;
    } cases[] = {
        {TaskType::StartBookTimes, {}, &Record::set_createbooktimes, &Record::createbooktimes},
        {TaskType::UpLoadBookTimes, {}, &Record::set_bookuploadtimes, &Record::bookuploadtimes},
        {TaskType::ChooseThemeTimes, {}, &Record::set_choosedthemetimes, &Record::choosedthemetimes},
        {TaskType::UpdateHouseTimes, {}, &Record::set_updatehousenum, &Record::updatehousenum},
        {TaskType::ADClickNum, {}, &Record::set_adclicknum, &Record::adclicknum},
        {TaskType::StartUpdateTime, {}, &Record::set_startupdatetimes, &Record::startupdatetimes},
        {TaskType::ChooseStrategy, {}, &Record::set_choosestrategytimes, &Record::choosestrategytimes},
        {TaskType::ChooseLight, {}, &Record::set_chooselighttimes, &Record::chooselighttimes},
        {TaskType::ShangJiaTimes, {}, &Record::set_shangjiatimes, &Record::shangjiatimes},
        {TaskType::PublishNum, std::int64_t{3}, &Record::set_publishnum, &Record::publishnum},
        {TaskType::SignTime, std::int64_t{3}, &Record::set_signnum, &Record::signnum},
        {TaskType::TVNum, std::int64_t{3}, &Record::set_tvnum, &Record::tvnum},
    };
    for (const auto& report : cases) {
        Record record;
        (record.*report.set)(most - 1);
        // For reports that add one, the first call reaches the top and the second has to stay
        // there. Those that add 3 would already pass it on the first call, as 2147483646 + 3 does
        // not fit.
        Statistics::Apply(record, report.type, report.value);
        Statistics::Apply(record, report.type, report.value);
        EXPECT_EQ((record.*report.get)(), most) << static_cast<int>(report.type);
    }

    Record record;
    record.set_highestmoneynum(std::numeric_limits<std::uint64_t>::max() - 1);
    // Unsigned arithmetic would wrap without any error: the maximum less 1, plus 5, would come out
    // as 3.
    Statistics::Apply(record, TaskType::HighestMoneyNum, std::int64_t{5});
    EXPECT_EQ(record.highestmoneynum(), std::numeric_limits<std::uint64_t>::max());
}

TEST(Statistics, CountsAndTotalsOfTheListsStopAtTheEndOfTheirRange) {
    Record record;
    *record.add_awardstatus() = "1|2147483647";
    *record.add_buyfurniturenum() = "Bed|2147483647";
    *record.add_buyfurniturenum() = "Bookcase|5";
    record.mutable_fourdlist()->Add(most);
    record.mutable_fourdlist()->Add(7);

    Statistics::Apply(record, TaskType::HighestAward, std::int64_t{1});
    Statistics::Apply(record, TaskType::BuyFurnitureTimes, FurnitureType::Bed);
    EXPECT_EQ(record.awardstatus(0), "1|2147483647");
    EXPECT_EQ(record.buyfurniturenum(0), "Bed|2147483647");
    EXPECT_EQ(Statistics::GetFirstAwardNum(record), most);
    // The total is a second place that can overflow: the full Bed entry plus 5 bookcases must also
    // stop at the top, as must the sum of the two numbers in fourdlist.
    EXPECT_EQ(Statistics::GetBuyFurnitureNum(record), most);
    EXPECT_EQ(Statistics::GetTotalFourDNum(record), most);

    // Whatever fits is counted exactly, as before.
    Statistics::Apply(record, TaskType::BuyFurnitureTimes, FurnitureType::Bookcase);
    EXPECT_EQ(record.buyfurniturenum(1), "Bookcase|6");
}

}  // namespace
