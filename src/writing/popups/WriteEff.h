#pragma once

#include "engine/Engine.h"

// The little pictures that pop out of the writer.
class WriteEff : public Component {
public:
    static inline Ref<WriteEff> S;

    void Awake() override;

    // The letter of skill 0 to 3, an inspiration bulb, and a plot hole.
    void CreatZimu(int index);
    void CreatLight();
    void CreatKeng();
};
