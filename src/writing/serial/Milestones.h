#pragma once

struct TheUpdateingBookItem;

// The steps of a book's career, from its first score to a film. Each offer comes once, as a letter.
namespace Milestones {

// Their ids in the table of conditions, which are also those of their letters.
inline constexpr int kContract = 10001;
inline constexpr int kShelf = 10002;
inline constexpr int kPrint = 10003;
inline constexpr int kTv = 10004;
inline constexpr int kMovie = 10005;

// Sends the reminders, offers and invitations that are due at the end of a chapter.
void Check(TheUpdateingBookItem& book);
// What a continued game is owed at once: the first score of a book that was saved before its player saw it.
void Continue(TheUpdateingBookItem& book);

}  // namespace Milestones
