#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

enum class LevelUpFinishType { None = 0, HouseFinish = 1, FurnitureFinish = 2 };

// The move and the furniture deliveries under way. Progress (jindu) is counted in game hours.
class LevelUp : public Component {
public:
    static inline Ref<LevelUp> S;

    void Awake() override;

    // An hour of the move, or of the first delivery; each completes its work when the time is up.
    void HouseUp();
    void JiaUp();
    void HouseFinsh();
    void JiajuFinsh();
    // Offer the rewarded video that finishes the move, or the first delivery, at once.
    void Fh();
    void Fj();

    // The hours that a move to the next house takes, and the delivery of a furniture row.
    int GetHouseMaxJindu() const;
    int GetJiajuMaxJindu(int settingId) const;

    bool HouseLevel = false;  // A move is under way.
    int HouseJindu = 0;
    int HouseMaxJindu = 0;
    bool houseIsaccelerating = false;

    // The delivery queue, as three parallel lists. Only its first piece makes progress.
    bool JiajuUp = false;
    int JiajuJindu = 0;
    std::vector<std::string> JiajuUPlist;  // Kind names, such as "Bed".
    std::vector<int> JiajuCurUpIdList;
    std::vector<int> JiajuCurUpMaxJinduList;
    std::string JiajuIsaccelerating;  // The piece that a video is finishing.
};
