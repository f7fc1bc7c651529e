#pragma once

#include "records/RoleInfo.pb.h"
#include "shell/panels/SingleViewBase.h"

// A novel's character with the number of readers who like them: avatar, full name and identity.
class NovelCharacterLikedSingleView : public SingleViewBase {
public:
    void Init(const RoleData::NovelCharacterData& character, int likes);
    void OnOpenIng() override;
    void Clear() override;

private:
    Node trans_avatar = Bind("trans_avatar");
    Text txt_name = Bind("txt_name");
    Text txt_career = Bind("txt_career");
    Text txt_likes = Bind("txt_likes");
    RoleData::NovelCharacterData character;
    int likes = 0;
};
