/*
 * Registers the panel, which takes all its behaviour from QuestionPanel.
 */
#include "shell/dialogs/ForceHintPanel.h"

REGISTER_COMPONENT(ForceHintPanel);
