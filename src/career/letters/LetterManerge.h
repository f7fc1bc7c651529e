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

    // Shows the mailbox in `parent`, newest letter first. It is built there once, in place of whatever `parent` held,
    // and then only hidden and shown again.
    void OpenLetterList(Node parent);
    void CloseLetterList();
    // Fills the open mailbox again.
    void UpdateLetter();

private:
    Node mailbox;           // Kept hidden between openings.
    Node obj_letterAllObj;  // The mailbox while it is shown.
};
