#pragma once

#include <vector>

#include "engine/Engine.h"
#include "shell/guides/GuideId.h"

// The one-time hints: the editor or the landlord explains a feature when the player first meets it.
class Guide : public Component {
public:
    static inline Ref<Guide> S;

    // Shows the hint. After its last page the flag is set, `action` runs and the scene `eventIndex` opens (-1: none).
    // For a hint that was already shown, or has no pages, neither happens.
    void GuideCharge(GuideId id, Action action = {}, int eventIndex = -1);
    bool HasShown(GuideId id) const;
    // The position of the hint's flag in Guides.
    static int GetGuideIndex(GuideId id);

    // The hint for renting, or buying, a house of that level, where there is one.
    void GetHouseRentGuideByHouseLevel(int level);
    void GetHouseBuyGuideByHouseLevel(int level);

    void Awake() override;

    std::vector<int> Guides;  // A flag for each row of the guide table, 1 once shown. Saved with the role.

private:
    void MarkShown(GuideId id);
};
