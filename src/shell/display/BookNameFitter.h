#pragma once

#include "engine/Engine.h"

// What surrounds a title, which decides how many characters fit on a line.
enum class BookNameType {
    None = 0,
    WithBookNameMark = 1,
    WithHonourView = 2,
    WithRangeNumber = 3,
    ShortOnCenterLongOnLeft = 4,
};

// Breaks a long book title into two smaller lines, and sizes its label and background to match. It sits on the label:
//
//     Label {
//         objectName: "txt_name"
//         property string component: "BookNameFitter"
//         property int nameType: 1                 // a BookNameType; 0 unless set
//         property string fitterImage: "img_bg"    // optional: the label's parent or a sibling
//         property bool bgWidthFixd: true          // optional: the background grows only in height
//     }
class BookNameFitter : public Component {
public:
    BookNameFitter() : BookNameFitter(false) {}

    // Fits the label's present text. LanguageUtil::SetText calls it.
    void TextFitter();
    int LineCount() const { return lineCount; }

protected:
    explicit BookNameFitter(bool richText);

private:
    void FitBackground(Vec2 box, Vec2 margin) const;

    const bool isRich;
    const BookNameType nameType = static_cast<BookNameType>(node.Number("nameType"));
    const bool bgWidthFixd = node.Flag("bgWidthFixd");
    const Text fitterText = node;
    const int textInitialFont = fitterText.FontSize();
    Node fitterImage;
    Vec2 imageInitialSize;
    int lineCount = 1;
};

// The fitter of a rich-text label: its plainest line holds one character more, and its background follows the box.
class TMP_BookNameFitter : public BookNameFitter {
public:
    TMP_BookNameFitter() : BookNameFitter(true) {}
};
