#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"

// The draft of a new book, from the choice of its type and theme until it is uploaded.
class TheCreating : public Component {
public:
    static inline Ref<TheCreating> S;
    static inline bool Drafting = false;  // A draft exists.
    static inline bool Working = false;   // The writer is at work on it.
    // Slots of `TTN`.
    static constexpr int kTheme = 0;
    static constexpr int kType = 1;

    void Awake() override;
    void Update() override;

    // Setting a draft up: its theme and type, then its starting values and targets.
    void ThemeName(int fitId) { TTN[kTheme] = fitId; }
    void TypeName(int typeId) { TTN[kType] = typeId; }
    void CreatNum();
    // Opens a new draft of that theme and type, with no hour worked yet.
    void Begin();

    // The drafting bar: shows or hides it, gives it its icons (sprite paths), and shows the four values.
    void CreatType(bool show) { bar.SetActive(show); }
    void Creating(const std::string& typeSprite, const std::string& themeSprite);
    void TheNum();
    // Shows how many of the writing hours are done.
    void ShowProgress();

    // The draft button: starts or pauses work, and leads on to the upload once the draft is complete.
    void Draft();
    void StartDraft();
    void TakeARest();
    bool IsComplete() const { return PPS >= daGaoWriteTotalTime; }

    // The notice that a novel is already being created.
    void CreatingInfo();
    void ChargeMenu() { CreatingInfo(); }

    // The role's four skills as they stand.
    static std::array<int, 4> Fuze();

    std::array<int, 2> TTN{};             // The theme id, -1 once the serial has started, and the type id.
    std::array<double, 4> TheCreatNum{};  // The draft's values, in skill order.
    std::array<int, 4> TheEndNum{};       // Their targets.
    std::array<double, 4> Increase{};     // Their rise in an hour.
    int PPS = 0;                          // Writing hours done.
    int Process = 0;
    int daGaoGouSiTime = 3;       // Hours of outlining in a draft.
    int daGaoWriteTotalTime = 8;  // Hours of writing.
    bool selfWriteOn = false;     // The player started the work, so it resumes after sleep.

    // The drafting bar, and its progress display, which loading a draft also writes.
    Node bar = Node::Instantiate("Main/DraftingBar", node);
    Node ProsessShow = Bind("ProsessShow");
    Text prosessLetter = Bind("prosessLetter");
    Text txt_processDes = Bind("txt_processDes");
    Image img_progressBar = Bind("img_progressBar");

private:
    void WorkOneHour();
    void OutlineOneHour();
    void WriteOneHour();
    void ChargePP();
    void StopWorking();
    void ShowValues();

    Image img_type = Bind("img_draftType");
    Image img_theme = Bind("img_draftTheme");
    Text txt_typeAndTheme = Bind("txt_draftPair");
    std::array<Text, 4> valueTexts{Bind("txt_draftValue0"), Bind("txt_draftValue1"), Bind("txt_draftValue2"),
                                   Bind("txt_draftValue3")};
    int lastHour = 0;
};
