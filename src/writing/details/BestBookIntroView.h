#pragma once

#include "records/RoleDataModel.h"
#include "shell/panels/SingleViewBase.h"

// A card that sums up one book's career: its site, name, contracts, figures, main character and what print, TV and
// film made of it. A tap opens its details.
class BestBookIntroView : public SingleViewBase {
public:
    // `finishedBook` is read, and copied, only when it is not the running serial that is shown.
    void Init(bool isCurrentBook, const RoleData::FinishBookData* finishedBook);
    void OnOpenIng() override;
    void Clear() override;

    void SetCustCharacterSingle(const RoleData::CharacterCustData& avatar);

private:
    // An empty description of the running serial is written once, from its novel's outline.
    static void FillSerialDescription();
    void ShowMainCharacter(const RoleData::ThemeNovelData& story);

    bool isCurrentBook = true;
    RoleData::FinishBookData finishedBook;
    Text txt_bookNet = Bind("txt_bookNet");
    Text txt_bookName = Bind("txt_bookName");
    Text txt_bookThemeAndType = Bind("txt_bookThemeAndType");
    Text txt_chapter = Bind("txt_chapter");
    Text txt_jiangCount = Bind("txt_jiangCount");
    Text txt_fitDes = Bind("txt_fitDes");
    Text txt_bookRank = Bind("txt_bookRank");
    Text txt_saleDes = Bind("txt_saleDes");
    Text txt_saleMoney = Bind("txt_saleMoney");
    Text txt_TVDes = Bind("txt_TVDes");
    Text txt_TVMoney = Bind("txt_TVMoney");
    Text txt_MovieDes = Bind("txt_MovieDes");
    Text txt_MovieTime = Bind("txt_MovieTime");
    Text txt_mainCharacterName = Bind("txt_mainCharacterName");
    Text txt_finishBookDingYue = Bind("txt_finishBookDingYue");
    Image img_bookTheme = Bind("img_bookTheme");
    Image img_bookType = Bind("img_bookType");
    Node trans_yiQianYue = Bind("trans_yiQianYue");
    Node trans_yiShangJia = Bind("trans_yiShangJia");
    Node wanbenTag = Bind("wanbenTag");
    Node lianzaiTag = Bind("lianzaiTag");
    Node trans_custCharacterSingle = Bind("trans_custCharacterSingle");
    Node obj_custCharacter = Bind("obj_custCharacter");
    Button btn = Bind("btn");
};
