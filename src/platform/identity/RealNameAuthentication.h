#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"

// Resident identity numbers (GB 11643-1999): the checks that need no server, and the outside lookup.
namespace RealNameAuthentication {

// 17 digits and the check character that belongs to them.
bool HasValidCheckCharacter(std::string_view number);
// Province, birth date and check character; the older, shorter form has no check character.
bool CheckIDCard18(std::string_view number);
bool CheckIDCard15(std::string_view number);

// Asks the lookup service of the settings. Its answer comes in a later frame, also with an error status; an empty text
// when there is none, as when it redirects to another server.
void RealNameRequest(engine::Lifetime owner, const std::string& query, std::function<void(const std::string&)> onBody);

}  // namespace RealNameAuthentication
