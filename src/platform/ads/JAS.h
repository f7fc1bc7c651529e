#pragma once

#include "engine/Engine.h"

// Shows a video button's look with the advertising mark in the censored build, and the plain one otherwise.
class JAS : public Component {
public:
    void Start() override;

private:
    Node obj_adWithIcon = Bind("obj_adWithIcon");
    Node obj_adWithoutIcon = Bind("obj_adWithoutIcon");
};
