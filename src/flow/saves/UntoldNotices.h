#pragma once

#include <string>
#include <vector>

// What a start put right in the save folder and still owes the player a word about. A notice is written down before
// or with the change it tells of, and cleared only once the player has closed it, so that a start killed in between
// tells it at the next start that gets that far.
namespace UntoldNotices {

// Adds a notice, unless the same one is waiting already. A failure to write it down is logged: the notice is still
// shown at this start.
void Keep(const std::string& notice);
// The notices waiting, oldest first; none when the file is missing or is not one that Keep wrote.
std::vector<std::string> All();
// Clears them all, once they have been shown and closed.
void Told();

}  // namespace UntoldNotices
