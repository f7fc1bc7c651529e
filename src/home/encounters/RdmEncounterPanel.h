#pragma once

#include "shell/panels/PanelBase.h"

struct RdmEncounterSetting;

// A random encounter: a question, a timing game, and a good or a bad end.
class RdmEncounterPanel : public PanelBase {
public:
    void Init(const RdmEncounterSetting& setting);

    // The chance, in per cent, that an action of that energy cost brings an encounter.
    static int GetEncounterRateByEnergyConsume(int energy);
};
