#pragma once

#include <optional>

#include "engine/Engine.h"
#include "records/RoleInfo.pb.h"

// The contract paper of a letter, and the pen that signs it.
class Hetong : public Component {
public:
    static inline Ref<Hetong> S;
    static constexpr const char* kTemplate = "Windows/Hetong";

    void Awake() override;
    void Update() override;

    // Opens the paper for `Letter`.
    void CreatHetong();

    std::optional<RoleData::letterData> Letter;  // A copy of the letter in hand; `onlyId` finds the saved one.
    bool Sign = false;                           // The open paper has been signed.
    Node hk;                                     // The open paper.
    Node tip;                                    // Its prompt to sign.
    Node Pen;                                    // Showing it plays the signature.

private:
    void ShowSeal(int siteId) const;
    void SignProcess();

    Text SignName;
};
