#pragma once

#include <map>
#include <string>

// The icons of themes and book types, as sprite paths.
class Book {
public:
    // Fills both dictionaries from the tables, whenever a role is loaded.
    static void MakeDic();
    // Empty for an unknown id.
    static std::string FitSprite(int themeId);
    static std::string TypeSprite(int typeId);

    static inline std::map<int, std::string> FitSpriteDic;
    static inline std::map<int, std::string> TypeSpriteDic;
};
