#pragma once

#include "engine/Engine.h"

// The window that introduces the novel sites, one a page.
class NetMessage : public Component {
public:
    static inline Ref<NetMessage> S;

    // Opens it on the first site.
    void Creat();
    // The pages wrap round.
    void Next();
    void Last();

    void Awake() override;
};
