#include "writing/chooser/Book.h"

#include "engine/core/Log.h"

void Book::MakeDic() {
    engine::NotBuilt();
}

std::string Book::FitSprite(int themeId) {
    const auto found = FitSpriteDic.find(themeId);
    return found == FitSpriteDic.end() ? std::string() : found->second;
}

std::string Book::TypeSprite(int typeId) {
    const auto found = TypeSpriteDic.find(typeId);
    return found == TypeSpriteDic.end() ? std::string() : found->second;
}
