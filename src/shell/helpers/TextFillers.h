#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace RoleData {
class NovelCharacterData;
class ThemeNovelData;
}  // namespace RoleData

// Puts the names of the writer, the book and its characters into the bracketed placeholders of table texts.
namespace UIUtil {

// Fan comments and letters.
std::string FansCommentFilter(std::string_view content);
// A director's refusal.
std::string DirectorRefuseFilter(std::string_view content);
// Bullet comments.
std::string BulletFitter(std::string_view content);
// A novel's text. Without characters the answer is empty.
std::string ThemeNovelContentFilter(std::string_view content,
                                    const std::vector<RoleData::NovelCharacterData>& characters);
std::string ThemeNovelContentFilter(std::string_view content, const RoleData::ThemeNovelData& themeNovel);

}  // namespace UIUtil
