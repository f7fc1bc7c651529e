#pragma once

// At fixed hours, values that the player sees take a step toward their targets. Each does nothing at other hours.
namespace Drifts {

// One skill that differs from its target, drawn at random.
void Skill(int hour);
// The running serial's public score, and its heat.
void Serial(int hour);

// One step of each, as values.
double StepScore(double shown, double trueScore);
double StepHeat(double shown, double target);

}  // namespace Drifts
