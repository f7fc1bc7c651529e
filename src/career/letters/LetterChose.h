#pragma once

#include "engine/Engine.h"
#include "records/RoleInfo.pb.h"

// One row of the mailbox. A tap opens the letter's contract, unless that is signed or has lapsed.
class LetterChose : public Component {
public:
    static constexpr const char* kTemplate = "Windows/LetterLong";

    void Awake() override;
    // `index` is the letter's place in the role's list, which names its red dot.
    void Init(const RoleData::letterData& letter, int index);

private:
    void MakerHT() const;

    Button btn = Bind("btn");
    Node obj_redPoint = Bind("obj_redPoint");
    Text txt_letterTitle = Bind("lettletitle");
    Text txt_writerName = Bind("txt_writerName");
    Text txt_content = Bind("txt_content");
    Text txt_time = Bind("txt_time");
    RoleData::letterData letterData;
};
