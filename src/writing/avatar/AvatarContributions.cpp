/*
 * Checks ids and contributor names, exports avatars as JSON and uploads the export folder. Export
 * has to run before Upload, which sends whatever the folder holds and refuses when it finds no
 * files. An empty optional means success from IdRefusal and in Upload's callback, but failure from
 * Export.
 */
#include "writing/avatar/AvatarContributions.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/services/FileService.h"
#include "platform/services/ServiceCall.h"
#include "platform/services/Settings.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "shell/util/Utf8.h"

namespace AvatarContributions {
namespace {

// Every file below the folder, sub-folders included.
void CollectFiles(const std::string& folder, std::vector<std::string>& files) {
    for (const std::string& name : Files::List(folder)) {
        const std::string path = folder + "/" + name;
        if (Files::IsFolder(path)) {
            CollectFiles(path, files);
        } else {
            files.push_back(path);
        }
    }
}

}  // namespace

std::optional<std::string> IdRefusal(const std::string& characterId) {
    // Tested apart from the digit check so that an empty field gets a message of its own.
    if (characterId.empty()) return "对应小说人物表格的编号不能为空！";
    if (!CommonUtil::IsNum(characterId)) return "对应小说人物表格的编号只能是数字！";
    return std::nullopt;
}

bool IsSafeName(std::string_view name) {
    // Taking the byte as unsigned keeps UTF-8 bytes above 0x7F from turning negative and counting
    // as control characters, so a Chinese name passes.
    const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7F; };
    return !name.empty() && !Utf8::Contains(name, "..") && name.find_first_of("/\\") == std::string_view::npos &&
           std::ranges::none_of(name, control);
}

std::optional<std::string> Export(const std::vector<CharacterCustInfo>& characters) {
    const std::string folder = PathConstant::GetCharacterCustFileOutPath();
    const std::string file = folder + "/" + kFileName;
    // The old folder goes first because Upload sends every file in it, and leftovers would travel
    // along. The chain stops at the first step that fails.
    if (!Files::Remove(folder) || !Files::MakeFolder(folder) ||
        !Files::Write(file, CharacterCustInfo::ListToJson(characters))) {
        Log::Error("捏脸数据写入失败：{}", Files::LastError());
        return std::nullopt;
    }
    return file;
}

void Upload(Lifetime owner, const std::string& contributor,
            std::function<void(const std::optional<std::string>& failure)> done) {
    std::vector<std::string> files;
    const std::string folder = PathConstant::GetCharacterCustFileOutPath();
    if (Files::IsFolder(folder)) CollectFiles(folder, files);
    // This refusal and the next call `done` before Upload returns, so the caller must be ready for
    // that.
    if (files.empty()) return done("还没有导出的捏脸文件，请先导出");
    if (!IsSafeName(contributor)) return done("署名不能用作文件夹名");
    FileService::Upload(owner, FileService::Server::AvatarUpload, files, {kServerFolder, contributor},
                        [done = std::move(done)](const engine::Http::Response& reply) {
                            if (reply.ok) {
                                Log::Info("uploadfile Uploaded  files Successfully");
                                return done(std::nullopt);
                            }
                            Log::Error("uploadfile {}", ServiceCall::Failure(reply));
                            done(ServiceCall::Failure(reply));
                        });
}

std::string UploadedAddress(const std::string& contributor) {
    // "CharacterCustOut" is a literal here, not derived from GetCharacterCustFileOutPath, so
    // changing that path does not change this address.
    return fmt::format("{}/{}/{}/CharacterCustOut/{}", Settings::Current().hosts.contribution, kServerFolder,
                       contributor, kFileName);
}

}  // namespace AvatarContributions
