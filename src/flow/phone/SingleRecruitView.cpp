/*
 * Turns a section's joined strings into a column of entry views and sizes itself to fit. Init only
 * stores the strings; OnOpenIng does the splitting, opening and measuring.
 */
#include "flow/phone/SingleRecruitView.h"

#include "flow/phone/SingleRecruitWriterContentView.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(SingleRecruitView);

void SingleRecruitView::Init(const std::string& title, const std::string& icons, const std::string& smallTitles,
                             const std::string& contents) {
    bigTitleName = title;
    iconName = icons;
    smallTitle = smallTitles;
    smallContent = contents;
}

void SingleRecruitView::OnOpenIng() {
    // Closes entries left from an earlier opening, which would otherwise stay beside the new ones.
    Clear();
    txt_title.Set(bigTitleName);
    const std::vector<std::string> icons = Utf8::Split(iconName, "|");
    const std::vector<std::string> titles = Utf8::Split(smallTitle, "|");
    const std::vector<std::string> texts = Utf8::Split(smallContent, "|");
    // Icons set the entry count; a missing title or text becomes empty, and surplus ones are
    // ignored.
    const auto at = [](const std::vector<std::string>& list, std::size_t i) { return i < list.size() ? list[i] : ""; };

    float sum = 0;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* entry = PanelMgr::Instance().OpenSingle<SingleRecruitWriterContentView>(
            ObjectPoolSingle::SingleRecruitWriterContentView, trans_entries, icons[i], at(titles, i), at(texts, i));
        if (entry) sum += entry->node.Size().y + entry->offsetY;
    }
    // Entries adding up to 160 give a background of 160 and, with the default offsetY, a node of
    // 210.
    node.SetHeight(sum + offsetY);
    img_contentBg.SetHeight(sum);
}

void SingleRecruitView::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_entries);
}
