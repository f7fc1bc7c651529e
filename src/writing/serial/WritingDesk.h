#pragma once

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "rules/role/RoleMod.h"

namespace RoleData {
class BookData;
}

// What drafting and serial writing have in common: the writer's mode, the main screen's work bars and the editor.
namespace WritingDesk {

// The loaded role's book record.
RoleData::BookData& Books();

bool WriterIs(RoleType mode);
void SetWriterMode(RoleType mode);
// Grumbles and answers true when the writer is asleep.
bool RefuseIfAsleep();

// How far the work has come, in words for a chapter and in hours for a draft.
struct Progress {
    int done = 0;
    int total = 0;
    int perHour = 0;
};

// The work bars. A preview fills them smoothly through the coming hour.
void ShowProgress(Progress progress);
void StartPreview(Progress progress);
void StopPreview(Progress progress);

// The thinking that comes before the writing. The main screen counts its hours.
void ResumeThinking(int totalHours);
void ThinkOneHour();
bool HasThoughtEnough();
// Clears the count and the bars for the next piece of work.
void ClearDesk();

// The main screen's book page, its tab, and whether its button offers to create a book or to end one.
void ShowBookPage();
void ShowBookTab(bool show);
void OfferNewBook(bool offer);

// A notice from the editor, which may lead on to an action or to an event scene (an EventIndex).
void EditorSays(const std::vector<std::string>& pages, engine::Action then = {});
void EditorInvites(const std::vector<std::string>& pages, int eventIndex);

}  // namespace WritingDesk
