#pragma once

#include <string>
#include <vector>

// What a start put right in the save folder and still owes the player a word about. A notice is written down before
// or with the change it tells of, and cleared only once the player has closed it, so that a start killed in between
// tells it at the next start that gets that far.
namespace UntoldNotices {

struct Notice {
    std::string text;
    // The name beside the slots of a copy that the notice says was kept there. It is written down before the copy
    // moves, so that a kill in between cannot leave it untold; it is told only while that folder is there.
    std::string kept;

    bool operator==(const Notice&) const = default;
};

// Adds the notices in one write, in their order, leaving out any that is waiting already and putting each new one
// before the next of them that is. A failure to write them down is logged: they are still shown at this start.
void Keep(const std::vector<Notice>& notices);
void Keep(const std::string& notice);
// The notices waiting, oldest first, but those of copies that are not where they were to be kept; none when the file
// is missing or is not one that Keep wrote.
std::vector<std::string> All();
// Forgets the notices of copies that never reached the name they were to be kept under, since a copy kept later may
// take that name. A start does so before it keeps anything.
void ForgetUnkept();
// Clears them all, once they have been shown and closed.
void Told();
// Clears one, once the player has closed it where it was first shown, or once what it tells of did not come about.
void Forget(const Notice& notice);

}  // namespace UntoldNotices
