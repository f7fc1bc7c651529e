#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"

// The writer's last three thoughts, in a bubble that shows while there are any.
class ThinkandCom : public Component {
public:
    static inline Ref<ThinkandCom> S;

    // Appends a line, which may be blank, and drops the oldest.
    void Addthink(const std::string& think);

    void Awake() override;
    void Update() override;

    std::array<std::string, 3> Tstring;  // Oldest first.

private:
    void WatchEnergy();
    void Think();
    void ShowLines();

    Node obj_bubble = Bind("obj_bubble");
    std::array<Text, 3> Ttexts{Bind("txt_think1"), Bind("txt_think2"), Bind("txt_think3")};
    float Speed = node.Number("speed");  // Gathered time between two lines.

    std::vector<std::string> drafting;
    std::vector<std::string> uploading;
    float gathered = 0;
    bool started = false;
    bool Lay = false;  // The low-energy warning is in force.
};
