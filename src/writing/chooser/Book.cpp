/*
 * Turns the theme and type tables into maps from id to sprite path and answers lookups from them.
 * Until MakeDic has run, both lookups return an empty path.
 */
#include "writing/chooser/Book.h"

#include "config/DataTable.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"

void Book::MakeDic() {
    for (const FitSetting& theme : DataTable::FitList()) {
        // Assigning by key lets this run again: an id already present gets its path replaced.
        FitSpriteDic[CommonUtil::ToInt32(theme.id)] = PathConstant::IconItemPath + theme.iconName;
    }
    for (const WriteTypeSetting& type : DataTable::WriteTypeList()) {
        TypeSpriteDic[CommonUtil::ToInt32(type.id)] = PathConstant::IconItemPath + type.iconName;
    }
}

std::string Book::FitSprite(int themeId) {
    const auto found = FitSpriteDic.find(themeId);
    return found == FitSpriteDic.end() ? std::string() : found->second;
}

std::string Book::TypeSprite(int typeId) {
    const auto found = TypeSpriteDic.find(typeId);
    return found == TypeSpriteDic.end() ? std::string() : found->second;
}
