#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "home/state/WorkProgress.h"

class JiajuSuccess;

enum class LevelUpFinishType { None = 0, HouseFinish = 1, FurnitureFinish = 2 };

// The move and the furniture deliveries under way. Progress (jindu) is counted in game hours.
class LevelUp : public Component {
public:
    static inline Ref<LevelUp> S;

    void Awake() override;

    // The hours that either takes when it is ordered with a video.
    static constexpr int expressHours = 8;

    // Start a move, and put a piece at the end of the delivery queue.
    void StartMove(int hours);
    void QueueDelivery(const std::string& name, int settingId, int hours);
    // Whether a kind is on its way, and whether it is the one that makes progress.
    bool IsQueued(const std::string& name) const;
    bool IsBeingDelivered(const std::string& name) const;
    // How far the move, and the first delivery, have come.
    WorkProgress MoveProgress() const { return {HouseJindu, HouseMaxJindu}; }
    WorkProgress DeliveryProgress() const;

    // An hour of the move, or of the first delivery; each completes its work when the time is up.
    void HouseUp();
    void JiaUp();
    void HouseFinsh();
    void JiajuFinsh();
    // Offer the rewarded video that finishes the move, or the first delivery, at once.
    void Fh();
    void Fj();
    // What those videos pay: the work completes with the next game hour.
    void RushMove();
    void RushDelivery();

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

private:
    // Shows the completion popup, which takes the house off the screen until it is closed.
    static JiajuSuccess& NoticeSuccess(LevelUpFinishType finishType);
};
