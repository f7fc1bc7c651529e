#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "config/rows/WritingRows.h"
#include "records/RoleDataModel.h"
#include "rewards/awards/AwardData.h"
#include "shell/panels/PanelBase.h"

#include "writing/readers/TextPageAdjust.h"

// A book's details, honours and text: the running serial, or a finished book, which may have just been finished and
// brought a reward. Its reader turns pages with a slide. Game time stands still while it is open.
class BookPanel : public PanelBase {
public:
    static constexpr float pageMoveOffset = -540;
    static constexpr float operationMoveOffset = -80;
    static constexpr float kPageSeconds = 0.5F;
    static constexpr float kOperationSeconds = 0.3F;
    static constexpr int kStarsOfAKind = 9;
    static constexpr const char* kLostChapter = "[该章节内容已经丢失]";

    // `finishedBook` is read, and copied, only when it is not the running serial that is shown.
    void Init(bool isCurrentBook, const RoleData::FinishBookData* finishedBook, bool showFinishReward = false);
    // For a book just finished, with the rewards it earned.
    void Init(bool isCurrentBook, const RoleData::FinishBookData* finishedBook, bool showFinishReward,
              const std::vector<AwardData>& rewards);
    void OnOpenIng() override;
    void OnCloseIng() override;
    void Clear() override;

    // The two tabs.
    void ShowHonourView();
    void ShowNovelContent();
    // The reader. Each does nothing during a page animation or without a text to read.
    void NextNovelPage();
    void PreviousNovelPage();
    void NextNovelChapter();
    void PreviousNovelChapter();
    void ShowOrHideOperation(bool show);
    void OpenNovelThanksToPanel();

    void GetNovelContentByChapter(int chapter);

    // What the reader shows, for those who check it.
    int CurChapter() const { return curShowingChapterIndex; }
    int MaxChapter() const { return maxChapterNum; }
    bool IsLocked() const { return pageOperationLocked; }
    TextPageAdjust& FrontPage() const { return *txtpa_novelContentArray[curShowingTxtpaIndex]; }
    const std::string& ChapterText() const { return curChapterNovelContentStr; }

    // A finished book's stored score as the panel shows it: always with a decimal, or exactly "无评分".
    static std::string NormaliseScore(const std::string& score);

private:
    bool HasReadableText() const;
    void FillDetails();
    void FillReward();
    void BuildHonours();
    void BuildCharacterRows();
    void JumpToFirstPage();
    void EndSlide(int slid, int caughtUp, int page);
    void ShowPageNumber() const;
    void Lock() { pageOperationLocked = true; }
    void Unlock() { pageOperationLocked = false; }
    Node PageOf(int index) const { return pages[index]; }

    Image img_bookType = Bind("img_bookType");
    Image img_bookTheme = Bind("img_bookTheme");
    Text txt_bookName = Bind("txt_bookName");
    Text txt_writerName = Bind("txt_writerName");
    Node trans_grid_fitStar = Bind("trans_grid_fitStar");
    Node trans_grid_skillStar = Bind("trans_grid_skillStar");
    Text txt_type = Bind("txt_type");
    Text txt_theme = Bind("txt_theme");
    Text txt_ziShu = Bind("txt_ziShu");
    Text txt_chapterNum = Bind("txt_chapterNum");
    Text txt_dingYue = Bind("txt_dingYue");
    Text txt_fuFei = Bind("txt_fuFei");
    Text tmp_score = Bind("tmp_score");
    Text txt_mainCharacterName = Bind("txt_mainCharacterName");

    bool isCurrentBook = true;
    bool showFinishReward = false;
    RoleData::FinishBookData finishedBook;

    Button btn_emptyClose = Bind("btn_emptyClose");
    Button btn_close = Bind("btn_close");
    Node trans_finishReward = Bind("trans_finishReward");
    Button btn_closeOnFinishAwardPanel = Bind("btn_closeOnFinishAwardPanel");
    Text txt_rewardDes = Bind("txt_rewardDes");
    Node trans_rewardGrid = Bind("trans_rewardGrid");
    Node trans_root_honourWall = Bind("trans_root_honourWall");
    Node trans_honourGrid = Bind("trans_honourGrid");
    std::vector<AwardData> _awardDataList;
    Node trans_root_novelContent = Bind("trans_root_novelContent");
    std::array<Node, 2> pages{Bind("trans_page0"), Bind("trans_page1")};
    std::array<Ref<TextPageAdjust>, 2> txtpa_novelContentArray{
        BindComponent<TextPageAdjust>("trans_page0/txtpa_novelContent"),
        BindComponent<TextPageAdjust>("trans_page1/txtpa_novelContent")};
    Button btn_showHonourView = Bind("btn_showHonourView");
    Button btn_showNovelContent = Bind("btn_showNovelContent");
    int maxChapterNum = 0;
    int curShowingChapterIndex = 0;
    RoleData::ThemeNovelData curNovelData;
    std::optional<ThemeNovelSetting> curNovelSetting;
    int curShowingTxtpaIndex = 0;
    bool pageOperationLocked = false;
    Button btn_showNovelOperation = Bind("btn_showNovelOperation");
    Button btn_hideNovelOperation = Bind("btn_hideNovelOperation");
    Node trans_novelOperation = Bind("trans_novelOperation");
    Node bg_novelOperation = Bind("bg_novelOperation");
    Button btn_showNovelNextPage = Bind("btn_showNovelNextPage");
    Button btn_showNovelPreviousPage = Bind("btn_showNovelPreviousPage");
    Button btn_showNovelNextChapter = Bind("btn_showNovelNextChapter");
    Button btn_showNovelPreviousChapter = Bind("btn_showNovelPreviousChapter");
    Text txt_readerChapter = Bind("txt_readerChapter");
    std::string curChapterNovelContentStr;
    Button btn_thanksTips = Bind("btn_thanksTips");
    Node trans_characterLikedSingles = Bind("trans_characterLikedSingles");
    Node txt_noNovel = Bind("txt_noNovel");
};
