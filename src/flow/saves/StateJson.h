#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "career/finished/FinshedBooks.h"
#include "flow/saves/ArchiveMsg.h"
#include "flow/saves/StateFiles.h"
#include "writing/serial/TheUpdateingBookItem.h"

// The text of the state files: one line of plain ASCII each.
namespace StateJson {

std::string Write(const ArchiveMsg& summary);
std::string Write(const RoleSaves& person);
std::string Write(const HouseSaves& house);
std::string Write(const CaogaoSaves& draft);
std::string Write(const TheUpdateingBookItem& serial);
std::string Write(const std::vector<FinshedBooks>& books);

// A number may stand as a number or as text, and one beyond what the game can hold is brought into range.
// Anything else that is wrong, such as a missing key, throws SaveError.
ArchiveMsg ReadSummary(std::string_view text);
RoleSaves ReadPerson(std::string_view text);
HouseSaves ReadHouse(std::string_view text);
CaogaoSaves ReadDraft(std::string_view text);
TheUpdateingBookItem ReadSerial(std::string_view text);

// A summary may carry the digests of its slot's other files, under "files", and a seal, the digest of the text before
// it, as its last key, so that the seal covers every other key and value (SaveDigests makes both).
using Digests = std::map<std::string, std::string>;
using SealOf = std::function<std::string(std::string_view covered)>;
// The summary's text with `digests` in place of any it held, its other keys as they were, and sealed by `sealOf`.
// SaveError for a text that is not a JSON object.
std::string Sealed(std::string_view summary, const Digests& digests, const SealOf& sealOf);
// The same text, as Write would give it and then Sealed, in one writing.
std::string Sealed(const ArchiveMsg& summary, const Digests& digests, const SealOf& sealOf);
// What a summary holds of its digests and seal: whether it has either key at all (a summary from before digests has
// neither), and whether it is exactly as Sealed writes it, the seal last; then the text that its seal covers, the seal
// and the digests.
struct SealedSummary {
    bool sealed = false;
    bool asWritten = false;
    std::string covered;
    std::string seal;
    Digests digests;
};
SealedSummary OpenSealed(std::string_view summary);

}  // namespace StateJson
