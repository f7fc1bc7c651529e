/*
 * Shows the chosen theme and type as pictures and passes their ids to TheCreating in the same
 * call, so picture and draft change together. Bookmanerge reaches it through S, which Awake sets.
 */
#include "writing/chooser/BookImageCreat.h"

#include "config/DataTable.h"
#include "shell/util/CommonUtil.h"
#include "writing/chooser/Book.h"
#include "writing/drafting/TheCreating.h"

REGISTER_COMPONENT(BookImageCreat);

void BookImageCreat::Awake() {
    S = this;
}

void BookImageCreat::ChnageBookThemeImage(const FitSetting& theme) {
    const int id = CommonUtil::ToInt32(theme.id);
    ThemeImage.SetSprite(Book::FitSprite(id));
    TheCreating::S->ThemeName(id);
    const ThemeNovelSetting* novel = DataTable::GetThemeNovelByThemeId(id);
    // A theme without a novel entry blanks the text, so the previous theme's summary does not
    // linger.
    txt_themeDes.Set(novel ? novel->themeSummary : "");
}

void BookImageCreat::ChangeBookTypeImage(const WriteTypeSetting& type) {
    const int id = CommonUtil::ToInt32(type.id);
    TypeImage.SetSprite(Book::TypeSprite(id));
    TheCreating::S->TypeName(id);
}
