#pragma once

#include <string_view>

#include "engine/Engine.h"

// Puts the texts of tables on labels. The game has one language, so a text is its own key.
namespace LanguageUtil {

// A backslash and an "n" become a line break. `withFitter` then runs the label's BookNameFitter.
void SetText(Text label, std::string_view text, bool withFitter = false);
// The same for a label that carries a TMP_BookNameFitter.
void TMP_SetText(Text label, std::string_view text, bool withFitter = false);

}  // namespace LanguageUtil
