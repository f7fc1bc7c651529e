#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/profile/RoleRank.h"
#include "shell/panels/PanelBase.h"

// The writer's profile: skills, standing and every book so far. Game time stands still while it is open.
class WiKiPanel : public PanelBase {
public:
    static constexpr int kProfilePage = 0;

    // Page 0 is the profile.
    void Init(int pageIndex);
    void OnOpenIng() override;
    void Clear() override;

    // The pen name changed: here and on the main screen.
    void OnRoleNameChanged();

    // Days since the first morning at twenty, which is day 1.
    static int DaysPlayed(int day, int month, int age);

    // The writers' wealth ranking as shown: the rich rivals (names and amounts, alternately) with the player placed
    // among them, and the label that tells the player's place.
    struct WealthRanking {
        std::vector<RoleRank> rows;
        std::string label;
    };
    static WealthRanking RankByWealth(const std::vector<std::string>& rivals, const std::string& name,
                                      std::int64_t money);

private:
    void OnIntroClick();
    void ShowBooks();
    void OntipClick();
    void OnRankClick();

    int openPageIndex = kProfilePage;

    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Button btn_rename = Bind("btn_rename");
    Button btn_tip = Bind("btn_tip");
    Button btn_introTab = Bind("btn_introTab");
    Button btn_rankTab = Bind("btn_rankTab");
    Button btn_finishedBooks = Bind("btn_finishedBooks");
    Button btn_roleMessage = Bind("btn_roleMessage");
    Button btn_bookRank = Bind("btn_bookRank");
    Node trans_rank = Bind("trans_rank");
    Node trans_rankGrid = Bind("trans_rankGrid");
    Text txt_rankLabel = Bind("txt_rankLabel");
    Node trans_intro = Bind("trans_intro");
    Image img_icon = Bind("img_icon");
    Image img_headFrame = Bind("img_headFrame");
    Text txt_roleName = Bind("txt_roleName");
    Text txt_roleEnvirSkill = Bind("txt_roleEnvirSkill");
    Text txt_roleRoleSkill = Bind("txt_roleRoleSkill");
    Text txt_roleStorySkill = Bind("txt_roleStorySkill");
    Text txt_rolePenSkill = Bind("txt_rolePenSkill");
    Text txt_money = Bind("txt_money");
    Text txt_fans = Bind("txt_fans");
    Text txt_title = Bind("txt_title");
    Node trans_starGrid = Bind("trans_starGrid");
    Text txt_representBook1 = Bind("txt_representBook1");
    Text txt_representBook2 = Bind("txt_representBook2");
    Text txt_ziShu = Bind("txt_ziShu");
    Text txt_playTime = Bind("txt_playTime");
    Scroll scroll_books = Bind("scroll_books");
    Node trans_bookGrid = Bind("trans_bookGrid");
    Node trans_noBook = Bind("trans_noBook");
};
