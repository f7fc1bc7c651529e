#pragma once

#include <string>

#include "engine/Engine.h"
#include "flow/mainscreen/DraftButtonType.h"

// The face of the draft button, which follows the state of the writing and the player's finger.
class DraftButtonHandler : public Component {
public:
    void Awake() override;
    void OnDisable() override;

    // The writing loop repeats the state every frame; a clip that is already playing goes on.
    void Show(DraftButtonType state);

private:
    void Play(const std::string& clip);

    Figure skele_draftButton = Bind("skele_draftButton");
    std::string playing;
};
