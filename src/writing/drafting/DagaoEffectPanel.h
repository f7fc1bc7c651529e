#pragma once

#include <vector>

#include "shell/panels/PanelBase.h"

// The idea words that come and go while a draft is outlined. A tap fixes one; on StopDaGaoTxtMove they all settle and
// fly into the manuscript, and the panel closes itself.
class DagaoEffectPanel : public PanelBase {
public:
    void Init();
    void OnOpenIng() override;
    void Clear() override;
    void Update() override;

    bool initOk = false;  // Open and set up.

private:
    struct Word {
        Button bubble;
        Text label;
        Vec2 spot;
        std::string idea{};
        bool settled = false;
    };

    void ShowDraftIcons();
    void PickIdea(Word& word);
    void FadeIn(Word& word, float delay);
    void FadeOut(Word& word);
    void Settle(Word& word);
    void FlyIntoBook();

    Node trans_words = Bind("trans_words");
    Node trans_book = Bind("trans_book");
    Image img_type = Bind("img_type");
    Image img_fit = Bind("img_fit");

    std::vector<Word> words;  // Made once, so callbacks may refer to them.
    bool finishMoving = false;
    bool startFlying = false;
    int flyingCount = 0;
};
