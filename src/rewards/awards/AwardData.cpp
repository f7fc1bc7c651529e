#include "rewards/awards/AwardData.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

void AwardData::ShowAwardView(const std::vector<AwardData>& /*awards*/, engine::Node /*grid*/, float /*scale*/) {
    engine::NotBuilt();
}

void AwardData::ClearAwardView(engine::Node /*grid*/) {
    engine::NotBuilt();
}
