#pragma once

#include <string>

#include "engine/Engine.h"
#include "home/state/JiajuList.h"

struct FitSetting;
struct FurnitureSetting;

// The home: which house the writer lives in, the furniture in it, what that gives, and the view of it all.
class HouseManage : public Component {
public:
    static inline Ref<HouseManage> S;

    static constexpr int basementLevel = 1;
    static constexpr int villaLevel = 9;
    static constexpr int levelsPerMove = 2;

    void Awake() override;
    void Start() override;
    void Update() override;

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

    // How many levels of a kind have been delivered, which is also the table level that can be bought next.
    int GetOwnedCount(JiajuType type) const;
    // The kind's field among those below; null for a kind that has none.
    int* FindStoredValue(JiajuType type);
    // What a piece costs this role.
    static int GetPrice(const FurnitureSetting& piece);

    // The view: build it for the current level in place of any other, take it down, and place the loose items.
    void CreatHouse();
    void Shengji();
    void InitFurniture();
    // Puts the writer to bed or back at the desk: as the mode says, or as told.
    void CheckMod();
    void ShowSleepRole(bool sleep);
    // Draws the seated writer over the desk or behind it, at the same place on the screen.
    void SeatWriter(bool overDesk) const;

    // The pet, if there is one. It naps through the afternoon.
    static constexpr int petRestHour = 12;
    static constexpr int petIdleHour = 18;
    void PetIdle();
    void PetStartRest();
    void PetSleepShow(bool sleep);

    // The advertisements on the wall: open one at full size, by its AdPostPanel type; and visit the outside site.
    static void ShowPost(int index);
    static void ShowMorvaleUrl();

    JiajuList B;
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
    Node HouseIns;
    Figure ske_sitRole;
    Image rimg_di, rimg_diLight;
    Image rimg_floor_night, rimg_floor_day;
    Image rimg_ladder_night, rimg_ladder_day;
    Image rimg_pool_night, rimg_pool_day, rimg_pool_dusk, rimg_pool_dawn;
    Image rimg_back_night, rimg_back_day, rimg_back_dusk, rimg_back_dawn;

private:
    // The steps of building the view.
    void PlacePet();
    void PlaceOrnaments() const;
    void PlaceDeskAndWriter();
    void PlaceBed();
    void PlaceAppliances() const;
    void PlacePosters();
    void InitOutSideBg();

    void OnHouseGenderInit() const;
    void AnimateWriter() const;
    void ShowPoster(Image image, const std::string& url, const char* logWithoutUrl);

    Node obj_sitMan;
    Node trans_afterTable;  // The writer's place behind the desk.
    Node trans_roleParent;  // The writer's place while writing, in front of the desk.
    Node obj_sitRoleBody;
    Node obj_quilt;
    Image obj_sleepMan;
    Figure ske_pet;
    Figure ske_petHome;
    bool postInited = false;  // The posters have been requested in this run.
};
