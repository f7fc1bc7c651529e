#pragma once

#include "engine/Engine.h"

// Tells the main screen whether it has a book page.
class CreatBook : public Component {
public:
    static inline bool IsWriting = false;  // A draft or a serial exists.

    void DestortCre();

    Node PreCreat;  // The creation prompt that DestortCre removes.
};
