#pragma once

#include "engine/Engine.h"

namespace RoleData {
class letterData;
}

// The letters that offer contracts, and the mailbox that lists them.
class LetterManerge : public Component {
public:
    static inline Ref<LetterManerge> S;
    static constexpr const char* kTemplate = "Windows/Letteropen";
    static constexpr int kNoSeal = -1;

    // The sender with its department, such as "春雨出版社".
    static std::string FullSender(const RoleData::letterData& letter);

    void Awake() override;

    // A letter of that table row arrives from `belong`, bearing the seal of the site `yingzhangIndex`.
    void LetterNew(int letterId, const std::string& belong, int yingzhangIndex);

    // Empties `parent` and builds the mailbox there, newest letter first.
    void OpenLetterList(Node parent);
    // Builds the open mailbox anew.
    void UpdateLetter();

private:
    Node obj_letterAllObj;
};
