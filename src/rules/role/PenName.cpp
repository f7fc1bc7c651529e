/*
 * Checks a proposed pen name and words its refusal. FindFault counts characters in a whole name,
 * while HasRoomFor counts UTF-8 bytes as characters are added.
 */
#include "rules/role/PenName.h"

#include "config/DataTable.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"

namespace PenName {
namespace {

constexpr std::size_t mostCharacters = 7;
// Room for seven characters of three bytes, the UTF-8 size of common Chinese characters.
constexpr std::size_t mostBytes = 21;

std::size_t EncodedSize(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

}  // namespace

Fault FindFault(std::string_view name) {
    if (Utf8::Length(name) > mostCharacters) return Fault::TooLong;
    if (DataTable::IsScreening(name)) return Fault::Banned;
    if (CommonUtil::WithNonChinese(name)) return Fault::NotChinese;
    return name.empty() ? Fault::Empty : Fault::None;
}

std::string Refusal(Fault fault) {
    switch (fault) {
        case Fault::TooLong:
            return "您的名字太长\n请重新输入";
        case Fault::Banned:
            return "该名字包含敏感字\n请重新输入";
        case Fault::NotChinese:
            return "该名字包含了非中文\n请重新输入";
        case Fault::Empty:
            return "该名字为空\n请重新输入";
        case Fault::None:
            break;
    }
    return {};
}

// With 18 bytes held, a three-byte character makes 21 and fits; with 19 it is refused.
bool HasRoomFor(std::string_view text, char32_t character) {
    return text.size() + EncodedSize(character) <= mostBytes;
}

}  // namespace PenName
