/*
 * Turns hours into a share from 0 to 1; zero hours needed counts as complete, which also avoids
 * dividing by zero.
 */
#include "home/state/WorkProgress.h"

#include <algorithm>

#include "shell/util/Arithmetic.h"

float WorkProgress::Share() const {
    return needed > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(needed), 0.0F, 1.0F) : 1;
}

std::string WorkProgress::Percent() const {
    return Arithmetic::Format(Share(), "#0%");
}
