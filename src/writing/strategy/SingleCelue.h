#pragma once

#include <string>

#include "shell/panels/SingleViewBase.h"

// A combination of two strategy halves, as "Celue.json" describes it.
struct Celus {
    std::string T1;
    std::string T2;
    std::string Name;
    std::string Des;
    bool N1 = false;  // Discovered.
};

// One row of the list of combinations.
class SingleCelue : public SingleViewBase {
public:
    void Init(const Celus& combination);

private:
    Text Theme1 = Bind("Theme1");
    Text Theme2 = Bind("Theme2");
    Text Name = Bind("Name");
    Text Des = Bind("Des");
};
