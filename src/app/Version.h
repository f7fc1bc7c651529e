#pragma once

#include <string>

// The game's version, such as "2.0.0". Saves carry it, and loading compares it with older ones.
std::string AppVersion();
