/*
 * Fits a title to its label by character counts. A title over its type's limit gets a line break
 * and perhaps a smaller font, and the label's box and the optional background follow from the
 * result. The constructor records the background's first size, and TextFitter settles the line
 * count before FitBackground uses it.
 */
#include "shell/display/BookNameFitter.h"

#include <cmath>

#include "shell/util/Arithmetic.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(BookNameFitter);
REGISTER_COMPONENT(TMP_BookNameFitter);

namespace {

// Lengths are compared in UTF-8 bytes, three for a Chinese character, so a limit of 8 is 24 bytes,
// and 24 ASCII letters also stay on one line.
constexpr int bytesPerCharacter = 3;
constexpr float lineGap = 3;

struct Metrics {
    int characterCountThreshold;  // The longest title that stays on one line.
    int characterWrapCount;       // Where a longer one breaks.
    float characterGap = 2;
    float fontScale = 0.9F;
    Vec2 margin{20, 20};
};

Metrics MetricsOf(BookNameType type, bool isRich) {
    switch (type) {
        case BookNameType::WithBookNameMark:
            return {11, 11};
        case BookNameType::WithHonourView:
            return {12, 12, 3, 1, {40, 25}};
        case BookNameType::WithRangeNumber:
            // The two limits differ here: 13 Chinese characters stay whole, while 14 break after
            // the 11th.
            return {13, 11};
        case BookNameType::ShortOnCenterLongOnLeft:
            return {14, 14};
        default:
            return isRich ? Metrics{9, 9} : Metrics{8, 8};
    }
}

}  // namespace

BookNameFitter::BookNameFitter(bool richText) : isRich(richText) {
    const std::string background = node.String("fitterImage");
    if (background.empty()) return;
    const Node parent = node.Parent();
    fitterImage = parent.Name() == background ? parent : parent.Require(background);
    imageInitialSize = fitterImage.Size();
}

// Run it once after each new text: it reads the label back, so a break inserted earlier would
// count as part of the title.
void BookNameFitter::TextFitter() {
    const Metrics metrics = MetricsOf(nameType, isRich);
    const int threshold = metrics.characterCountThreshold * bytesPerCharacter;
    const int wrapAt = metrics.characterWrapCount;
    std::string text = fitterText.Get();

    const bool isLong = std::ssize(text) > threshold;
    const std::string rest = isLong ? Utf8::Substring(text, wrapAt) : "";
    // A closing mark must not begin the second line, so a title whose remainder starts with one
    // stays unbroken, though its font still shrinks.
    const bool breaks = !rest.empty() && !rest.starts_with("》");
    if (breaks) text.insert(text.size() - rest.size(), "\n");
    // Division rounded up, with the added break as one byte: ten Chinese characters at a limit of
    // 24 bytes give (31 + 23) / 24 = 2.
    lineCount = breaks ? (static_cast<int>(text.size()) + threshold - 1) / threshold : 1;

    // Scales the size read at construction, not the present one, so repeated fits do not shrink
    // the font further. A size of 25 at 0.9 becomes 22.
    const int fontSize = isLong ? Arithmetic::Truncate(metrics.fontScale * textInitialFont) : textInitialFont;
    const float characters = isLong ? wrapAt : static_cast<float>(text.size()) / bytesPerCharacter;
    const Vec2 box{(metrics.characterGap + fontSize) * characters, (lineGap + fontSize) * lineCount};

    fitterText.SetWrap(false);
    fitterText.Set(text);
    fitterText.SetFontSize(fontSize);
    fitterText.SetSize(box);
    if (nameType == BookNameType::ShortOnCenterLongOnLeft) fitterText.SetAlign(breaks ? Align::Left : Align::Centre);
    FitBackground(box, metrics.margin);
}

void BookNameFitter::FitBackground(Vec2 box, Vec2 margin) const {
    if (!fitterImage) return;
    if (bgWidthFixd) {
        // Each extra line multiplies the first height by 1.5, so two lines give 1.5 times and
        // three 2.25 times.
        fitterImage.SetSize({imageInitialSize.x, imageInitialSize.y * std::pow(1.5F, lineCount - 1.0F)});
    } else {
        // The preferred width depends on the text and font, so both must be set on the label
        // before this runs.
        fitterImage.SetSize(Vec2{isRich ? box.x : fitterText.PreferredWidth(), box.y} + margin);
    }
}
