/*
 * Builds the new-book window's lists of types and themes and turns clicks into a current pair with
 * its pictures and stars. MakeList finds the window, clears old rows and fills the types before
 * the themes, because the stars need both halves of the pair. A choice is stored, its row marked
 * and its picture changed, and ShowChosenPair then redraws the stars. CreateTheme takes its grid,
 * texts and follow-up action from a ThemeList, so it is not tied to this window.
 */
#include "writing/chooser/Bookmanerge.h"

#include <algorithm>

#include "config/DataTable.h"
#include "flow/tutorial/NewGuideIdType.h"
#include "flow/tutorial/NewGuideManager.h"
#include "records/RoleDataModel.h"
#include "rewards/items/ItemManager.h"
#include "rules/manager/RoleManager.h"
#include "shell/audio/AuditionManage.h"
#include "shell/events/EventCenter.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "writing/chooser/BookImageCreat.h"
#include "writing/chooser/BookThemeSingleView.h"
#include "writing/chooser/BookTypeSingleView.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(Bookmanerge);

using CommonUtil::ToInt32;

namespace {

constexpr int kFallbackCareerId = 10001;
constexpr int kGuideStepOpen = 1;

// May change the role's record: a career id missing from the table is replaced by the fallback
// before the lookup. If the fallback is missing too, the type is 0.
int CareerTypeId() {
    auto& property = *RoleDataModel::Instance().GetRoleInfo().mutable_propertydata();
    if (!DataTable::FindCareerSetting(property.careerid())) property.set_careerid(kFallbackCareerId);
    const CareerSetting* career = DataTable::FindCareerSetting(property.careerid());
    return career ? ToInt32(career->typeId) : 0;
}

std::vector<const FitSetting*> RarestFirst(std::vector<const FitSetting*> themes) {
    // Rarity is negated so that the higher one sorts first, and the lower id wins within a rarity.
    // Rarity 3 with ids 7 and 9, then rarity 1 with id 2, give the keys (-3, 7), (-3, 9), (-1, 2),
    // which is the final order.
    std::ranges::sort(themes, {},
                      [](const FitSetting* theme) { return std::pair(-ToInt32(theme->rarity), ToInt32(theme->id)); });
    return themes;
}

// While the tutorial walks the player through this window, it lifts the window over everything else, and a word of
// encouragement would open beneath it.
bool TutorialHoldsWindow() {
    return NewGuideManager::Instance().CheckNewGuideStatus(NewGuideIdType::ChooseThemeType) == kGuideStepOpen;
}

void ReportChoice() {
    EventCenter::Call<EventDef::AccomplishNewGuideBySteps>(NewGuideIdType::ChooseThemeType);
}

}  // namespace

void Bookmanerge::Awake() {
    S = this;
}

void Bookmanerge::MakeList() {
    const Node window = Scene::Find("CreatNew(Clone)");
    if (!window) return;
    BindButtons(window);
    trans_themeGrid = window.Require("trans_theme/themeScroll/grid");
    trans_typeGrid = window.Require("trans_type/typeScroll/grid");
    // Comes after the grids are looked up, since Clear closes the rows under the grids held at
    // that moment.
    Clear();

    CreateType();
    // Set before CreateTheme, whose first selection already draws stars for this type. The list
    // has a front, because CreateType starts it with the career's type.
    curChoosedType = DataTable::FindWriteTypeSetting(_typeIdList.front());
    const Node pair = window.Require("trans_chosenTypeAndTheme");
    CreateTheme({.grid = trans_themeGrid,
                 .starGrid = pair.Require("grid_star"),
                 .typeText = pair.Require("txt_type"),
                 .themeText = pair.Require("txt_theme"),
                 .afterChoice = [this] { ChangeTheme(*curChoosedTheme); }});
    // Selected last, to mark the row and set the type's picture, and to draw the stars for the
    // finished pair.
    OnSingleTypeClick(_typeIdList.front());
}

void Bookmanerge::BindButtons(Node window) {
    const auto bind = [window](const char* name, Action action) {
        const Button button = window.Require(name);
        // Binding the same window twice would otherwise run an action twice for one press.
        button.RemoveAllListeners();
        button.OnClick(window, std::move(action));
    };
    bind("btn_create", CloseCreat::Creat);
    bind("btn_close", CloseCreat::CloseCreatBook);
    bind("btn_motive", CloseCreat::Creatmo);
    window.Require("btn_motive").SetActive(!TutorialHoldsWindow());
    bind("btn_emptyClose", [] {
        EventCenter::Call<EventDef::AccomplishNewGuide>(NewGuideIdType::ChooseThemeType);
        CloseCreat::CloseCreatBook();
    });
    Text(window.Require("txt_cost")).Set(std::to_string(CloseCreat::kDraftInspiration));
}

void Bookmanerge::CreateType() {
    // The career's type leads the list and so becomes the default. With five types and a career of
    // type 2 the order is 2, 0, 1, 3, 4. The loop treats ids as running from 0 without gaps.
    _typeIdList = {CareerTypeId()};
    for (int id = 0; id < std::ssize(DataTable::WriteTypeList()); ++id) {
        if (id != _typeIdList.front()) _typeIdList.push_back(id);
    }
    for (const int id : _typeIdList) {
        // The tutorial report sits in the click action and not in OnSingleTypeClick, so the
        // selection that MakeList makes by itself is not reported.
        auto* row = PanelMgr::Instance().OpenSingle<BookTypeSingleView>(trans_typeGrid, id, [this, id] {
            ReportChoice();
            OnSingleTypeClick(id);
        });
        row->node.SetName(fmt::format("type{}", obj_typeList.size()));
        // Rows are added in the order of _typeIdList; OnSingleTypeClick relies on both lists
        // sharing their indexes.
        obj_typeList.emplace_back(row);
    }
}

void Bookmanerge::CreateTheme(ThemeList list) {
    // Stored first, because addRow and every later choice read the grid and the texts from this
    // member.
    themeList = std::move(list);
    const auto addRow = [this](const FitSetting& theme, Action onClick) {
        auto* row = PanelMgr::Instance().OpenSingle<BookThemeSingleView>(themeList.grid, theme, std::move(onClick));
        row->node.SetName(fmt::format("theme{}", obj_themeList.size()));
        obj_themeList.emplace_back(row);
    };

    RoleManager& rules = RoleManager::Instance();
    const std::vector<const FitSetting*> held = RarestFirst(rules.UnlockedFitSetting(themeList.leftOut));
    for (const FitSetting* theme : held) {
        addRow(*theme, [this, theme] {
            ReportChoice();
            OnSingleThemeClick(*theme);
        });
    }
    // A locked row's click only shows the hint, so it never changes the chosen theme.
    for (const FitSetting* theme : RarestFirst(rules.LockedFitSettingList())) addRow(*theme, TellHowToUnlockThemes);

    // The earlier choice may not be in this list. If no theme is held it stays null, and
    // ShowChosenPair then draws nothing.
    curChoosedTheme = nullptr;
    if (!held.empty()) OnSingleThemeClick(*held.front());
}

void Bookmanerge::OnSingleThemeClick(const FitSetting& theme) {
    // Set before afterChoice runs, because the action from MakeList dereferences it.
    curChoosedTheme = &theme;
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    for (const auto& row : obj_themeList) row->OnChoose(row->theme == &theme);
    if (themeList.afterChoice) themeList.afterChoice();
    ShowChosenPair();
}

void Bookmanerge::OnSingleTypeClick(int typeId) {
    curChoosedType = DataTable::FindWriteTypeSetting(typeId);
    AuditionManage::Instance().PlayEffect(AudioEffectType::hit);
    for (int index = 0; index < std::ssize(obj_typeList); ++index) {
        const bool chosen = _typeIdList[index] == typeId;
        obj_typeList[index]->OnChoose(chosen);
        // ChangeBookType takes the place in the list, not the type's id: in the order 2, 0, 1, 3,
        // 4 a click on type 0 passes 1.
        if (chosen) ChangeBookType(index);
    }
    ShowChosenPair();
}

void Bookmanerge::ShowChosenPair() {
    if (!curChoosedTheme) return;
    int typeId = themeList.typeId;
    // A list made for a fixed type keeps that type. Only kChosenType follows the current choice,
    // with 0 when no type is set.
    if (typeId == kChosenType) typeId = curChoosedType ? ToInt32(curChoosedType->id) : 0;
    ShowStar(ToInt32(curChoosedTheme->itemId), typeId, themeList.starGrid, themeList.typeText, themeList.themeText);
}

void Bookmanerge::ChangeBookType(int index) {
    if (!BookImageCreat::S || index < 0 || index >= std::ssize(_typeIdList)) return;
    if (const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(_typeIdList[index])) {
        BookImageCreat::S->ChangeBookTypeImage(*type);
        RoleDataModel::Instance().SetClickedBookType(true);
    }
}

void Bookmanerge::ChangeTheme(const FitSetting& theme) {
    BookImageCreat::S->ChnageBookThemeImage(theme);
}

void Bookmanerge::Clear() {
    ClearTheme(trans_themeGrid);
    ClearType();
}

void Bookmanerge::ClearTheme(Node grid) {
    PanelMgr::Instance().CloseAllSingle(grid);
    obj_themeList.clear();
    // Also drops afterChoice and the text targets, so nothing of the old list is used after its
    // rows are gone.
    themeList = {};
}

void Bookmanerge::ClearType() {
    PanelMgr::Instance().CloseAllSingle(trans_typeGrid);
    obj_typeList.clear();
}

void Bookmanerge::ShowStar(int themeItemId, int typeId, Node starGrid, Text typeText, Text themeText) {
    const FitSetting* theme = DataTable::FindFitSettingByItemId(themeItemId);
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(typeId);
    // If either id is unknown, the stars and texts already on show stay as they are.
    if (!theme || !type) return;
    // The theme comes in by its card's item id, while GetFitStar is given the theme's own id.
    DrawStars(ItemManager::Instance().GetFitStar(ToInt32(theme->id), typeId), starGrid);
    typeText.Set(themeText ? type->chineseName : type->chineseName + "·" + theme->themeName);
    themeText.Set(theme->themeName);
}

void Bookmanerge::DrawStars(int count, Node starGrid) {
    PanelMgr::Instance().ClearStars(starGrid);
    PanelMgr::Instance().CreateStars(count, starGrid, kStarIcons);
}

void Bookmanerge::SetZhuTiOutFrame(Image image, const FitSetting& theme) {
    image.SetSprite("ICON/outFrame/" + theme.itemOutFrame);
}

void Bookmanerge::TellHowToUnlockThemes() {
    PanelMgr::Instance().OpenFloatWindow("通过行动或玩游戏解锁更多主题");
}
