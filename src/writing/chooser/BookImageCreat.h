#pragma once

#include "engine/Engine.h"

struct FitSetting;
struct WriteTypeSetting;

// The new-book window's two large pictures. The pair they show is the pair that a draft starts with.
class BookImageCreat : public Component {
public:
    static inline Ref<BookImageCreat> S;

    void Awake() override;

    void ChnageBookThemeImage(const FitSetting& theme);
    void ChangeBookTypeImage(const WriteTypeSetting& type);

private:
    Image ThemeImage = Bind("BookTheme");
    Image TypeImage = Bind("BookTypeImage");
    Text txt_themeDes = Bind("txt_themeDes");
};
