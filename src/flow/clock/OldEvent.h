#pragma once

#include <cstdint>
#include <string>

#include "engine/Engine.h"

namespace Old {

// The gate that decides every frame whether game time flows, and the plain question dialog that stops it.
class Event : public Component {
public:
    static inline Ref<Event> S;

    // Says that a draft is already under way, and offers to give it up.
    void TheCreatingUI(bool pause);
    // Asks whether to finish the running serial; FinshConfirm sets its last chapter.
    void FinshBook();
    void FinshConfirm();

    // The bankruptcy question: the landlord's help for a video, or the end of the game. Set AfterMoneyHelpAction
    // first; AfterMoneyHelp runs it once the video has paid, and closes the question.
    void AskLose();
    void AfterMoneyHelp();
    Action AfterMoneyHelpAction;

    // Closes the open question.
    void CloseAsk();
    // Toggles the side menu.
    void CloseMenu();

    // Stretches a node over its parent, less the insets.
    static void SetThePostion(Node a, float top = 0, float bottom = 0, float left = 0, float right = 0);
    // 9999, 1万, 1.2万.
    static std::string NumShow(std::int64_t num);

    void Awake() override;
    void Update() override;

private:
    bool TimeIsBlocked() const;

    // Opens the question in place of any other.
    void CreatEvent(const std::string& tex, const std::string& button, Align align, Action confirm, Action cancel = {});
    void Abondon();
    void AbondonConifrm();
    void BuzhuConfirm();
    void End();

    Node Event_On;  // The open question.
    Node windows;
    Node events;
    Node notices;
};

}  // namespace Old
