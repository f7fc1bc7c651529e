#pragma once

#include <string>

#include "engine/Engine.h"
#include "home/state/JiajuList.h"

struct FitSetting;

// The home: which house the writer lives in, the furniture in it, what that gives, and the view of it all.
class HouseManage : public Component {
public:
    static inline Ref<HouseManage> S;

    void Awake() override;

    // Rebuilds the per-kind furniture lists from the table.
    void InitJiaJuList();
    // The buff text at that position of a kind's list; "0" when there is none.
    std::string GetJiajuBuff(JiajuType type, int index) const;
    // The inspiration cap.
    int GetMaxLight() const;
    // The stars that the show box adds to a theme.
    int GetExtraFitStar(const FitSetting& fit) const;
    int GetExtraFitStar(int fitId) const;
    // The table level of the bookcase in use; and how many televisions and air conditioners have been bought.
    int GetBookCaseLevel() const { return BookCase - 3; }
    int GetCurTVLevel() const { return TVlevel - 3; }
    int GetCurAirControlLevel() const { return AirControl - 3; }

    // The view: build it for the current level, take it down, and place the loose items.
    void CreatHouse();
    void Shengji();
    void InitFurniture();
    // Puts the writer to bed or back at the desk: as the mode says, or as told.
    void CheckMod();
    void ShowSleepRole(bool sleep);

    // The pet, if there is one.
    void PetIdle();
    void PetStartRest();
    void PetSleepShow(bool sleep);

    int HouseLevel = 1;  // 1, 3, 5, 7 or 9.

    // The furniture as saves store it: each starts at the value here and rises by one with every delivery.
    int DeskLevel = 0;
    int BedLevel = 0;
    int BookCase = 2;
    int TVlevel = 3;
    int AirControl = 3;
    int WorkTimeNoticeControl = 0;  // The alarm clock.
    int FansLetterBoxControl = 0;
    int PatControl = 0;  // The pet.
    int RewardShowBoxControl = 0;

    // Parts of the built house that others animate. Any of them may be absent.
    bool houseIsCreating = false;
    Figure ske_sitRole;
    Node obj_sitMan;
    Node trans_afterTable;
    Image rimg_di, rimg_diLight;
    Image rimg_floor_night, rimg_floor_day;
    Image rimg_ladder_night, rimg_ladder_day;
    Image rimg_pool_night, rimg_pool_day, rimg_pool_dusk, rimg_pool_dawn;
    Image rimg_back_night, rimg_back_day, rimg_back_dusk, rimg_back_dawn;
};
