/*
 * Writes a text to a label and, when asked, fits it once the text is in place.
 */
#include "shell/display/LanguageUtil.h"

#include "shell/display/BookNameFitter.h"
#include "shell/util/Utf8.h"

void LanguageUtil::SetText(Text label, std::string_view text, bool withFitter) {
    label.Set(Utf8::ReplaceAll(text, "\\n", "\n"));
    if (withFitter && label) label.GetOrAdd<BookNameFitter>()->TextFitter();
}

void LanguageUtil::TMP_SetText(Text label, std::string_view text, bool withFitter) {
    // Must precede SetText, whose GetOrAdd then finds this fitter instead of adding a plain one.
    if (withFitter && label && !Node(label).Get<BookNameFitter>()) label.Add<TMP_BookNameFitter>();
    SetText(label, text, withFitter);
}
