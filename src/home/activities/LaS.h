#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rewards/awards/AwardData.h"

// One entry of the activity window, with the costs and gains of its table row.
struct ActivityEntry {
    std::string id;
    std::string Name;
    std::vector<AwardData> consumeData;
    std::vector<AwardData> awardData;
};

struct Lights : ActivityEntry {};  // An outing or a money job.
struct Studys : ActivityEntry {};

// Everything the activity window offers, in table order.
struct LaS {
    std::vector<Lights> Jobs;
    std::vector<Studys> Study;
};

// A reading of the server clock, handed to the entry of the activity that asked for it.
struct ActivityColdDownMessage {
    int activityId = 0;
    std::string time1;       // The date, yyyy-MM-dd, in local time.
    std::string time2;       // The time of day, HH:mm:ss.
    std::int64_t time3 = 0;  // Unix seconds.
};
