#pragma once

#include <string>

// What the editor makes of a first score, in the words for a male or a female writer. Empty for 0 or less.
std::string ScoreVerdict(double score, bool toFemaleWriter);
