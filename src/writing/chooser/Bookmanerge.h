#pragma once

#include <vector>

#include "engine/Engine.h"

class BookThemeSingleView;
class BookTypeSingleView;
struct AwardData;
struct FitSetting;
struct WriteTypeSetting;

// The new-book window's choice of type and theme, and the rolls that grant theme cards.
class Bookmanerge : public Component {
public:
    static inline Ref<Bookmanerge> S;
    // The main screen places the window under "Event2" and then calls MakeList.
    static constexpr const char* kTemplate = "CreatNew";
    static constexpr int kChosenType = -1;
    static constexpr int kStarIcons = 9;

    // A list of themes to choose from, and where it shows the choice.
    struct ThemeList {
        Node grid;
        Node starGrid;
        Text typeText;
        Text themeText{};  // Without it, `typeText` names both.
        Action afterChoice{};
        int typeId = kChosenType;  // The type that the stars are for.
        std::vector<int> leftOut{};
    };

    void Awake() override;

    // Fills the window's grids, binds its buttons and makes the first selection.
    void MakeList();
    // Shows the type at this place of the list and records it in the draft.
    void ChangeBookType(int index);
    // Returns the window's rows to their pools.
    void Clear();

    // Lists the themes held, rarest first, then those still locked, and chooses the first one held, if any.
    void CreateTheme(ThemeList list);
    void ClearTheme(Node grid);

    // Draws the stars of a theme card for a type and names the pair. `themeText` may be none.
    static void ShowStar(int themeItemId, int typeId, Node starGrid, Text typeText, Text themeText);
    // Replaces the stars in a grid.
    static void DrawStars(int count, Node starGrid);
    static void SetZhuTiOutFrame(Image image, const FitSetting& theme);
    static void TellHowToUnlockThemes();

    // Grants cards of up to three random themes, more with a higher title and a better bookcase, and lists them.
    static std::vector<AwardData> AddTheme();
    // Grants one card each of `n` different common themes.
    static void MakePre(int n);

    // The last selection, which outlasts its window. There is no theme when the list offered none.
    const FitSetting* curChoosedTheme = nullptr;
    const WriteTypeSetting* curChoosedType = nullptr;

private:
    void BindButtons(Node window);
    void CreateType();
    void ClearType();
    void OnSingleTypeClick(int typeId);
    void OnSingleThemeClick(const FitSetting& theme);
    void ChangeTheme(const FitSetting& theme);
    void ShowChosenPair();

    Node trans_themeGrid;
    Node trans_typeGrid;
    ThemeList themeList;
    std::vector<int> _typeIdList;
    std::vector<Ref<BookTypeSingleView>> obj_typeList;
    std::vector<Ref<BookThemeSingleView>> obj_themeList;
};
