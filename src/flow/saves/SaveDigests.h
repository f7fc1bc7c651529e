#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "flow/saves/SlotFolder.h"
#include "flow/saves/StateJson.h"

// How the game knows its own files: each save records a digest of every file it writes, so that a file changed after
// the game wrote it, or taken from another game, is told even when it still reads. Saves written before digests were
// kept carry none, and are taken as they are.
namespace SaveDigests {

// A file's digest, in lower-case hexadecimal.
std::string Of(std::string_view bytes);
// The digests of a slot's files, the summary aside, by name (the same map as the files).
using Digests = StateJson::Digests;
Digests OfFiles(const SlotFolder::Contents& files);

// The summary lists the digests of the slot's other files and ends in a seal over the text before it, so that a change
// to the summary itself is told as such. Seal puts them in a summary, replacing any it held.
std::string Seal(std::string_view summary, const SlotFolder::Contents& files);
// A save's summary, sealed over its files in one writing: the very text that Seal gives over the summary written
// plainly. The save trusts the seal it makes, and does not check it again.
std::string SealFiles(const ArchiveMsg& summary, const SlotFolder::Contents& files);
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

// The account file begins with a field that a reader of the record skips, holding the digest of everything after it.
// A version without seals keeps that field as one it does not know and writes it back after its own record, where it
// no longer covers what it stands behind: such an account is taken as one from before seals, never as changed. (A seal
// at the end that does cover all before it is one that earlier versions wrote there, and holds.)
std::string SealAccount(std::string_view record);
struct OpenedAccount {
    std::string_view record;  // The bytes of the record, its seal and any stale one left out.
    bool sealed = false;      // Written with a seal; false for an account from before seals or one written back by
                              // a version without them.
    bool changed = false;     // The seal does not hold.
};
OpenedAccount OpenAccount(std::string_view bytes);

}  // namespace SaveDigests
