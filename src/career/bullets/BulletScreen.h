#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Engine.h"

// Readers' cheers that fly across the main screen after a monthly prize. Each child of its node is a line to fly on.
class BulletScreen : public Component {
public:
    static constexpr const char* kScenePath = "Canvas/UI/FansBulletScreenMask";

    // Seven seconds of comments on a place, 1 to 3: the better the place, the thicker they come.
    void StartFiringBullet(int awardIndex);
    void SendBulletText(const std::string& text, Color color, int fontSize);

    void Awake() override;
    void Update() override;

private:
    // A line that none of the latest comments flies on.
    Node TakeLine();

    const int busyLineIndexListMaxCount = static_cast<int>(node.Number("busyLineIndexListMaxCount"));
    const float offsetX = node.Number("offsetX");
    std::vector<Node> freeLines;
    std::deque<Node> busyLines;  // Oldest first.

    std::vector<std::string> _bulletOnLoadedList;
    bool isFiring = false;
    // In seconds: since the last comment, until the next, between two on average, and since the burst began.
    float timer = 0;
    float intervalTime = 0;
    float exceptedIntervalTime = 0;
    float durationTimer = 0;
};
