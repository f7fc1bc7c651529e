#pragma once

#include <vector>

#include "engine/Engine.h"

struct AwardData;
struct FitSetting;

// The new-book window's choice of type and theme, and the rolls that grant theme cards.
class Bookmanerge : public Component {
public:
    static inline Ref<Bookmanerge> S;
    // The main screen places the window under "Event2" and then calls MakeList.
    static constexpr const char* kTemplate = "CreatNew";

    void Awake() override;

    // Fills the window's grids, binds its buttons and makes the first selection.
    void MakeList();
    // Shows the type at this place of the list and records it in the draft.
    void ChangeBookType(int index);
    // Returns the window's rows to their pools.
    void Clear();

    // Draws the stars of a theme card for a type and names the pair. `themeText` may be none.
    static void ShowStar(int themeItemId, int typeId, Node starGrid, Text typeText, Text themeText);
    static void SetZhuTiOutFrame(Image image, const FitSetting& theme);

    // Grants cards of up to three random themes, more with a higher title and a better bookcase, and lists them.
    static std::vector<AwardData> AddTheme();
    // Grants one card each of `n` different common themes.
    static void MakePre(int n);
};
