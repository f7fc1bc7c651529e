#include "career/auction/AuctionPanel.h"

REGISTER_COMPONENT(AuctionPanel);

void AuctionPanel::Init(int) {
    engine::NotBuilt();
}
