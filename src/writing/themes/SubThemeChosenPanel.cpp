/*
 * Lets the player add a sub-theme to the running book. Opening clears the panel, then shows the
 * book's present themes and has Bookmanerge list the ones that can be added. The candidate lives
 * in Bookmanerge's curChoosedTheme, which both the star preview and Confirm read afresh.
 * Confirming stores the id, refreshes the fit and returns to the serial through Button_UpDate.
 */
#include "writing/themes/SubThemeChosenPanel.h"

#include <algorithm>

#include "config/DataTable.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/chooser/Bookmanerge.h"
#include "writing/serial/Fitness.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/themes/SubThemeSingleView.h"
#include "writing/themes/ThemeCard.h"

REGISTER_COMPONENT(SubThemeChosenPanel);

namespace {

RoleData::BookData& Books() {
    return RoleDataModel::Instance().GetBookData();
}

// A copy, so later changes to the record do not reach a list already taken.
std::vector<int> SubThemes() {
    return {Books().subthemeidlist().begin(), Books().subthemeidlist().end()};
}

// The themes the book has, main theme first.
std::vector<int> BookThemes(const TheUpdateingBookItem& book) {
    std::vector<int> themes{book.ThemeId};
    for (const int id : SubThemes()) themes.push_back(id);
    return themes;
}

}  // namespace

// Nothing to prepare, as the panel reads the running book each time it opens.
void SubThemeChosenPanel::Init() {}

void SubThemeChosenPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AddBtnListener(
        btn_emptyClose, [this] { Close(); }, false);
    AddBtnListener(btn_close, [this] { Close(); });
    AddBtnListener(btn_confirm, [this] { Confirm(); });
    // Comes before the filling, so that rows and stars from an earlier opening do not pile up.
    Clear();
    BlockTimeFlow();
    Log::Info("SubThemeChosenPanel调用时停");
    ShowNameLines();
    Fill();
}

void SubThemeChosenPanel::ShowNameLines() {
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    // Hidden until a name is placed on it, also when no book is running.
    trans_secondSubThemeGrid.SetActive(false);
    if (!book) return;
    std::vector<const FitSetting*> themes;
    std::vector<std::string> names;
    for (const int id : BookThemes(*book)) {
        // A theme missing from the table is left out of both lists, so one index fits themes,
        // names and the line flags.
        if (const FitSetting* theme = DataTable::FindFitSetting(id)) {
            themes.push_back(theme);
            names.push_back(theme->themeName);
        }
    }
    const std::vector<bool> onSecondLine = ThemeCard::NameLines(names, maxThemeNameWordsNumLimit);
    for (std::size_t i = 0; i < themes.size(); ++i) {
        if (onSecondLine[i]) trans_secondSubThemeGrid.SetActive(true);
        const Node line = onSecondLine[i] ? trans_secondSubThemeGrid : trans_firstSubThemeGrid;
        PanelMgr::Instance().OpenSingle<SubThemeSingleView>(line, *themes[i]);
    }
}

// Missing table rows leave their pictures and names blank instead of stopping the rest.
void SubThemeChosenPanel::Fill() {
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    if (!book) return;
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(book->TypeId);
    const FitSetting* mainTheme = DataTable::FindFitSetting(book->ThemeId);
    const std::string typeName = type ? type->chineseName : "";
    img_bookType.SetSprite(type ? "ICON/item/" + type->iconName : "");
    img_bookTheme.SetSprite(mainTheme ? "ICON/item/" + mainTheme->iconName : "");
    txt_type.Set(typeName);
    txt_tip_subThemeNum.Set(ThemeCard::ChoiceTip(Books().subthemeidlist_size()));
    txt_typeDotTheme_Main.Set(typeName + "·" + (mainTheme ? mainTheme->themeName : ""));
    // A placeholder, set before CreateTheme receives the same text field, so that a choice can
    // overwrite it.
    txt_typeDotTheme_OnChoose.Set("暂无可选题材");
    PanelMgr::Instance().CreateStars(ItemManager::Instance().GetFitStar(book->ThemeId, book->TypeId),
                                     trans_starGrid_Main, maxStarIcons);
    // Without the chooser the book's own details above are still shown, only the list of
    // candidates is absent.
    if (!Bookmanerge::S) return;
    // The book's themes are left out of the list, and each choice calls back to redraw the
    // expected stars.
    Bookmanerge::S->CreateTheme({
        .grid = trans_themeGrid,
        .starGrid = trans_starGrid_OnChoose,
        .typeText = txt_typeDotTheme_OnChoose,
        .afterChoice = [this] { ShowExceptionScoreOnSubThemeChoose(trans_starGrid_Exception); },
        .typeId = book->TypeId,
        .leftOut = BookThemes(*book),
    });
}

void SubThemeChosenPanel::ShowExceptionScoreOnSubThemeChoose(Node starGrid) {
    // Cleared before the checks, so stars of an earlier candidate do not linger when there is none
    // now.
    PanelMgr::Instance().ClearStars(starGrid);
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    const FitSetting* candidate = Bookmanerge::S ? Bookmanerge::S->curChoosedTheme : nullptr;
    if (!book || !candidate) return;
    // Rates the book as if the candidate were already added to its main theme and sub-themes;
    // nothing is stored.
    const int stars = ItemManager::Instance().GetFitStarByAllThemeAndSubThemeToChoose(
        book->ThemeId, book->TypeId, CommonUtil::ToInt32(candidate->id), SubThemes());
    PanelMgr::Instance().CreateStars(stars, starGrid, maxStarIcons);
}

void SubThemeChosenPanel::Confirm() {
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    const FitSetting* candidate = Bookmanerge::S ? Bookmanerge::S->curChoosedTheme : nullptr;
    const int id = candidate ? CommonUtil::ToInt32(candidate->id) : 0;
    // The themes are read again here, so one the book already has is refused even if it is still
    // chosen. With main theme 7 and sub-theme 9, a candidate 9 leads to the unlocking hint, as
    // does having no candidate.
    if (!book || !candidate || std::ranges::count(BookThemes(*book), id) > 0) {
        return Bookmanerge::TellHowToUnlockThemes();
    }
    // The theme is stored before the fit is refreshed, so the new fit can take it into account.
    Books().add_subthemeidlist(id);
    Fitness::RefreshSerialFit();
    Close();
    if (TheUpdatingBook::S) TheUpdatingBook::S->Button_UpDate();
}

void SubThemeChosenPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    Log::Info("SubThemeChosenPanel取消时停");
}

// Empties both name lines and all three star grids, and has the chooser clear the theme grid it
// filled.
void SubThemeChosenPanel::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_firstSubThemeGrid);
    PanelMgr::Instance().CloseAllSingle(trans_secondSubThemeGrid);
    for (const Node& grid : {trans_starGrid_Main, trans_starGrid_OnChoose, trans_starGrid_Exception})
        PanelMgr::Instance().ClearStars(grid);
    if (Bookmanerge::S) Bookmanerge::S->ClearTheme(trans_themeGrid);
}
