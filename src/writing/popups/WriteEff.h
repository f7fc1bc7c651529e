#pragma once

#include <string>

#include "engine/Engine.h"

// The little pictures that pop out of the writer, from the node "Zzz" over the desk.
class WriteEff : public Component {
public:
    static inline Ref<WriteEff> S;

    void Awake() override;

    // The sign of skill 0 to 3, an inspiration bulb, and a plot hole.
    void CreatZimu(int index);
    void CreatLight();
    void CreatKeng();

private:
    void TryToRaiseBulb();
    Routine WaitForDesk();

    bool createLightFlag = false;  // The latest bulb has been shown.
};
