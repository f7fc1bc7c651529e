/*
 * Opens the main panel in place, and does nothing while no panel exists.
 */
#include "flow/loading/InitUICommand.h"

#include "flow/mainscreen/MainPanel.h"

void InitUICommand::OnHandle(NoPayload) {
    if (MainPanel::S) MainPanel::S->OpenInPlace();
}
