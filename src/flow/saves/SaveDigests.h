#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "flow/saves/SlotFolder.h"

// How the game knows its own files: each save records a digest of every file it writes, so that a file changed after
// the game wrote it, or taken from another game, is told even when it still reads. Saves written before digests were
// kept carry none, and are taken as they are.
namespace SaveDigests {

// A file's digest, in lower-case hexadecimal.
std::string Of(std::string_view bytes);

// The summary lists the digests of the slot's other files and ends in a seal over its own text, so that a change to
// the summary itself is told as such. Seal adds them to a summary as StateJson writes it, replacing any it held.
std::string Seal(std::string_view summary, const SlotFolder::Contents& files);
// Whether a summary's text holds digests: a summary of an older save holds only the keys that a summary always had.
bool IsSealed(std::string_view summary);

// The files among `files`, the summary aside, that are not those its summary recorded, by name: one changed, or one
// that the save did not write. Only the summary when its own seal is broken, or when none of the files it lists is
// the one it recorded, the person and the record among them, since it is then the summary that belongs to another
// save. Files named in `skip` are left to the checks of their own. Empty for a summary without digests, or one that
// cannot be read.
std::vector<std::string> Changed(const SlotFolder::Contents& files, const std::vector<std::string>& skip = {});
// The player's words for those names, such as "JsonPerson.json、RoleDataModel在游戏之外被改动过".
std::string ChangedText(const std::vector<std::string>& names);

// The account file ends in a field that older versions skip, holding the digest of what comes before it.
std::string SealAccount(std::string record);
struct OpenedAccount {
    std::string_view record;  // The bytes of the record, the seal left out.
    bool sealed = false;      // Written with a seal; false for an account from before seals.
    bool changed = false;     // The seal does not hold.
};
OpenedAccount OpenAccount(std::string_view bytes);

}  // namespace SaveDigests
