#include "rewards/giftcodes/GiftCodePanel.h"

REGISTER_COMPONENT(GiftCodePanel);
