#pragma once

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

}  // namespace StateJson
