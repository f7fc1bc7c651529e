#pragma once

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
