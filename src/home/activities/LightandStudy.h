#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "home/activities/ActivityRules.h"
#include "home/activities/LaS.h"

class Jobtoggle;
struct ActivitySetting;
struct StudySetting;
enum class EncounterType;
enum class FreeADItemType;

// The scene script behind the activity window: money jobs, study and outings. It builds the window and the progress
// screen from their templates once per scene and hides them between openings, starts the chosen entry after its
// checks and the daily allowance, and runs the progress screen that grants the gains at its end.
class LightandStudy : public Component {
public:
    static inline Ref<LightandStudy> S;

    void Awake() override;
    // Called once, when the scene has loaded.
    void Init();
    // Runs the progress bar.
    void Update() override;

    // The window. Tab 0 has the money jobs, 1 the studies, 2 the outings; -1 is the tab last opened.
    void CreatLAS(int openIndex);
    void CloseJAS();
    bool IsOpen() const { return static_cast<bool>(Las); }

    // The tabs, and the selection of an entry by its name.
    void OnClickActive();
    void OnClickStudy();
    void OnClickLight();
    void OnLightActive();
    void MakeToggle(const std::string& name);
    // Closes the window for the phone's games.
    void OnPlayGameClicked();

    // Starts the selected entry, or asks for the rewarded video that multiplies it. A video's reward sets Beishu and
    // calls CreatWorking again.
    void CreatWorking();
    void Double();

    // Hides the progress screen, once its gains are taken.
    void CloseWorking();

    // Hands a reading of the server clock to the shown entry of that activity.
    void RefreshJobColdDownAndRemainTimes(const ActivityColdDownMessage& message, int id);

    // The entries' costs and gains at this moment; 0 for what an entry lacks.
    std::int64_t GetLightMoneyCost(int id) const;
    int GetLightEnergyCost(int id) const;
    std::int64_t GetLightFansCost(int id) const;
    std::uint64_t GetLightLightGet(int id) const;
    bool IfJobGetLight(int id) const;
    const Lights* findJobById(int id) const;
    const Studys* findStudyById(int id) const;
    static ActivityRules::StudyCost GetStudyMoneyAndEnergyCostBySkillVal(int skillValue);
    ActivityRules::ActivityGetMoneyData GetLightMoneyGet(int id) const;

    // Completion steps that others may call.
    void SetFreeAdCountTips(FreeADItemType coupon);
    void AddRoleSkillByStudy(const Studys& study, float factor);
    void BrushActivityAward(int id);

    LaS las;
    int Level = 0;   // Kept in the save.
    int Beishu = 1;  // The multiplier of the next completion: 2 after the study video, 3 after the others.
    int CurSkillValue = ActivityRules::skillCap;
    int lastOpenIndex = 0;
    std::string currClickedJobName;

    // The progress screen.
    float JinX = 0;
    bool Bworking = false;
    std::vector<AwardData> awardGetList;

private:
    void RegistrLas();
    void BuildLas();
    void ClearAll();
    void BeginTab(int index, bool studyTab);
    void AddEntry(Jobtoggle* entry);
    void SelectAgain();
    void ShowTabCoupon(FreeADItemType coupon) const;
    // What the player has to spend, under the list.
    void ShowWallet() const;

    void StartActivity(const ActivitySetting& row, bool withAd);
    void StartStudy(bool withAd);
    bool CanAffordActivity(const Lights& job) const;
    void AskForAd(const ActivitySetting& row);

    // The progress screen and its completion.
    void StartProgress(bool isStudy, int id);
    void BuildWorking(const std::string& des, const std::string& animation);
    void BuildWorkingWindow();
    void ShowAnimationTexts(const ActivitySetting& row);
    void JD();
    void Complete();
    void CompleteActivity(const ActivitySetting& row);
    void CompleteOuting(const Lights& job);
    void CompleteMoneyJob(const Lights& job, const ActivitySetting& row);
    void CompleteStudy(const Studys& study);
    void AddThemeChance(int energyCost);
    void ShowBanner(const std::string& text) const;
    // A part of the progress screen; none once it is gone.
    Node Part(std::string_view name) const;

    Node Las;        // The window while it is shown, else none.
    Node lasWindow;  // Kept, hidden, between openings.
    std::string adMultiCaption;
    Node trans_Grid;
    Node btn_playGame;
    Node txt_noADnum;
    std::vector<Ref<Jobtoggle>> curJobList;
    std::optional<std::size_t> Newlight;  // Index into las.Jobs.
    std::optional<std::size_t> Newstudy;  // Index into las.Study.

    Node Working;          // The progress screen while it is shown, else none.
    Node workingWindow;    // Kept, hidden, between activities.
    Node workingFigure;    // The animation of the running entry.
    Owner workingOpening;  // Holds time still while the progress screen is shown.
    Node Jindutiao;
    Node img_xiaoren;
    float xiaorenStartPositionX = 0;
    float xiaorenEndPositionX = 0;
    bool runningStudy = false;
    int runningId = 0;
    EncounterType encounterType{};
    int rdmEncounterRate = 0;
};
