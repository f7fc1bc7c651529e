#pragma once

#include <string>

#include "engine/Engine.h"

// Figures whose writer follows the role's gender, such as the scenes shown while an activity runs. Such a template
// holds a hidden node "female" and draws the woman writer while it is shown; the code, not the template, decides.
namespace GenderedFigure {

// The node name a template reads its writer's gender from.
inline constexpr const char* femaleFlag = "female";

// Shows the flag of a figure for a woman writer and hides it otherwise. A figure without the flag is left alone.
void Dress(Node figure, int gender);

// Instantiates a template under a parent and dresses it for the role's gender; none when the template is missing.
Node Instantiate(const std::string& path, Node parent);

}  // namespace GenderedFigure
