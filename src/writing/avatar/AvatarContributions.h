#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "writing/avatar/CharacterCustInfo.h"

// The contributors' tool: avatars shaped for the ready-made characters, recorded under their table ids, written to
// custs.txt and sent to the contribution server under the contributor's name.
namespace AvatarContributions {

inline constexpr const char* kFileName = "custs.txt";
inline constexpr const char* kServerFolder = "CharacterCusts";
inline constexpr const char* kContributorKey = "CharacterCustByWhow";

// Why a typed character id cannot be recorded; none when it can.
std::optional<std::string> IdRefusal(const std::string& characterId);
// A contributor's name becomes a folder on the server: it must be one plain segment, with no "/", "\", ".." or
// control character.
bool IsSafeName(std::string_view name);

// Writes the recorded avatars into a fresh export folder. Answers the file's path, or none when it could not be
// written.
std::optional<std::string> Export(const std::vector<CharacterCustInfo>& characters);

// Sends every file of the export folder to the contributor's folder on the server; `done` hears none when it arrived,
// or why it did not, in words for the player.
void Upload(engine::Lifetime owner, const std::string& contributor,
            std::function<void(const std::optional<std::string>& failure)> done);
// Where the uploaded file can be fetched.
std::string UploadedAddress(const std::string& contributor);

}  // namespace AvatarContributions
