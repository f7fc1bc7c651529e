#pragma once

#include "shell/dialogs/QuestionPanel.h"

// A question that only its two buttons close.
class ForceHintPanel : public QuestionPanel {};
