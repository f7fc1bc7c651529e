#pragma once

#include <string>

#include "engine/Engine.h"
#include "home/activities/ActivityRules.h"

// What the progress scenes of activities and phone games share: the pet's bonus, the small tip under the bar, and the
// bar with its little walker.
namespace ProgressScene {

// The pet's percent bonus, 0 without a pet.
float PetBuff();
// "小提示：" and one of the small tips, drawn at random.
std::string SmallTip();

// Moves the bar one frame on: its fill, and the walker along it. Answers the step, whose `finished` ends the scene.
ActivityRules::BarStep AdvanceBar(float& barLeft, engine::Node bar, engine::Node walker, float walkerStartX,
                                  float walkerEndX);

}  // namespace ProgressScene
