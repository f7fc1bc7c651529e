#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "writing/strategy/ChapterRun.h"
#include "writing/strategy/StrategyTypes.h"

class StrategyFunctionSingleView;
struct StrategyFunctionSetting;
struct StrategySetting;

// The window in which two halves are combined into a strategy for the coming chapters. It stays until one is confirmed.
class CCC : public Component {
public:
    static inline Ref<CCC> S;  // The open window.
    static constexpr const char* kTemplate = "Windows/Celue";

    void Awake() override;

    // Choosing stores the strategy at once. Confirming has the editor sum it up, and leads on to the inspiration.
    void ChoosedFunction(const StrategyFunctionSetting& function);
    void Confirm();
    // The video's reward: takes every effect on offer and confirms.
    void ChoosedAllFunction();

    // Lists every effect there is, takes the list away, and opens the combinations discovered.
    void GenerateAllFunctions();
    void ClearFunction();
    static void OpenUnlock();

    // The ids of up to three effects: the strategy's fixed one, then random ones, those not in `lastOffer` first.
    static std::vector<int> DrawOffer(const StrategySetting& strategy, const std::vector<int>& lastOffer);
    static void ChangeImage(Image image, StrategyCompositeSingle half);
    static void ChangeStrategyTxt(Text text, StrategyCompositeSingle half);

private:
    struct Slot {
        Button button;
        StrategyCompositeSingle half = StrategyCompositeSingle::None;
    };

    void BindButton(Button button, Action action);
    void InsertSingle(StrategyCompositeSingle half);
    void RemoveSingle(int index);
    static void Fill(Slot& slot, StrategyCompositeSingle half);
    const StrategySetting* StrategyOfSlots() const;

    void ShowFunction();
    void GenerateFunction();
    void ShowOffer(std::vector<int> functionIds);
    void OnRandomFunctionBtnClick();
    void SaveFunction();
    void Finish(const std::string& names);

    std::array<Slot, 2> slots{Slot{Bind("btn_choosed1")}, Slot{Bind("btn_choosed2")}};
    Node trans_Title = Bind("trans_Title");
    Node trans_function = Bind("trans_function");
    Node trans_grid = Bind("trans_grid");
    Button btn_AD = Bind("btn_AD");
    Text txt_freeAdCount = Bind("txt_freeAdCount");
    Text tmp_strategyDes = Bind("tmp_strategyDes");
    Ref<ChapterRun> run = BindComponent<ChapterRun>("continus");

    const StrategySetting* strategySetting = nullptr;
    std::vector<int> appearedStrategyList;  // The ids of the last offer.
    std::vector<Ref<StrategyFunctionSingleView>> viewList;
    std::vector<const StrategyFunctionSetting*> choosedFunctionList;
    bool confirmed = false;
};
