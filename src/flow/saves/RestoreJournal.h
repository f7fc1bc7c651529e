#pragma once

#include <optional>
#include <string>

// What a restore of the backup into a slot is about to do, written down before the slot changes and cleared once the
// backup is in place or the restore has failed. A start that finds it knows that a kill cut a restore short, and
// tells it as a restore, not as a save.
namespace RestoreJournal {

struct Entry {
    int slot = 0;         // Counting from 0.
    std::string kept;     // The folder beside the slots that holds what the slot held; empty where it held no game.
    std::string summary;  // Of the set that goes in, by which it is known wherever it stands.
};

// Throws SaveError when it cannot be written down, so that nothing is replaced then.
void Begin(const Entry& entry);
// None where no restore was cut short, or the file is not one that Begin wrote.
std::optional<Entry> Read();
// A failure is logged: the next start then finds the restore done or undone, and says which.
void End();

}  // namespace RestoreJournal
