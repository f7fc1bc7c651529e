#include "writing/characters/NovelThanksToPanel.h"

REGISTER_COMPONENT(NovelThanksToPanel);

void NovelThanksToPanel::Init(const std::string&, const std::string&, const std::string&, const std::string&) {
    engine::NotBuilt();
}
