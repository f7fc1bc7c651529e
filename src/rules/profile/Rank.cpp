/*
 * Loads both preset rival lists on waking; a missing text, malformed JSON or an absent list
 * throws.
 */
#include "rules/profile/Rank.h"

#include <nlohmann/json.hpp>

#include "shell/pools/ResourceManager.h"

REGISTER_COMPONENT(Rank);

void Rank::Awake() {
    S = this;
    const nlohmann::json lists = nlohmann::json::parse(ResourceManager::GetText("Rank.json").value_or(""));
    lists.at("RoleRank").get_to(rank.RoleRank);
    lists.at("BookRank").get_to(rank.BookRank);
}
