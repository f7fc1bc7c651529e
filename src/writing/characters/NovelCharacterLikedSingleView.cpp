/*
 * Draws one row from the copy of the character that Init stores, so Init has to come before
 * OnOpenIng. The avatar is a view of its own inside the row, which Clear closes.
 */
#include "writing/characters/NovelCharacterLikedSingleView.h"

#include "shell/display/UIUtil.h"
#include "shell/helpers/RuleHelpers.h"
#include "shell/panels/PanelMgr.h"
#include "writing/avatar/CharacterCustSingleView.h"

REGISTER_COMPONENT(NovelCharacterLikedSingleView);

void NovelCharacterLikedSingleView::Init(const RoleData::NovelCharacterData& shown, int likeCount) {
    character = shown;
    likes = likeCount;
}

void NovelCharacterLikedSingleView::OnOpenIng() {
    // A character without avatar data gets a record holding just its gender, so the avatar view
    // still receives that much. This changes the row's copy alone.
    if (!character.has_custdata()) character.mutable_custdata()->set_gender(character.gender());
    PanelMgr::Instance().OpenSingle<CharacterCustSingleView>(trans_avatar, character.custdata());
    txt_career.Set((character.isleader() ? "主角·" : "") + character.career());
    txt_name.Set(CommonUtil::GetCharacterFullNameByNovelCharacterData(character));
    txt_likes.Set(UIUtil::ShowBigCount(static_cast<std::int64_t>(likes)));
}

void NovelCharacterLikedSingleView::Clear() {
    PanelMgr::Instance().CloseAllSingle(trans_avatar);
}
