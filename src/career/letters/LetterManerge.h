#pragma once

#include <string>

#include "engine/Engine.h"

// The letters that offer contracts, and the mailbox that lists them.
class LetterManerge : public Component {
public:
    static inline Ref<LetterManerge> S;
    static constexpr const char* kTemplate = "Windows/Letteropen";
    static constexpr int kNoSeal = -1;

    void Awake() override;

    // A letter of that table row arrives from `belong`, bearing the seal of the site `yingzhangIndex`.
    void LetterNew(int letterId, const std::string& belong, int yingzhangIndex);
    // Empties `parent`, stops game time and builds the mailbox there, newest letter first.
    void OpenLetterList(Node parent);
    // Builds the open mailbox anew.
    void UpdateLetter();
};
