#pragma once

#include <optional>
#include <string>

#include "config/rows/WritingRows.h"
#include "records/RoleDataModel.h"
#include "shell/events/TheMessage.h"
#include "shell/panels/PanelBase.h"

#include "writing/readers/TextPageAdjust.h"

// The live text of the chapter being written, typed out over the book page in step with game time, with a character
// of the novel saying a line where the chapter has one. It follows the writing through events, and in careful mode
// stops time at the end of each page until the player reads on.
class ThemeNovelContentPanel : public PanelBase {
public:
    static constexpr int kQuickMode = 0;
    static constexpr int kCarefulMode = 1;
    static constexpr float kKnobX = 19;
    static constexpr float kKnobSeconds = 0.3F;
    static constexpr float kLineTypingSeconds = 0.025F;

    void Init(const RoleData::ThemeNovelData& novel, const NovelProgressMessage& hours, bool working);
    void OnOpenIng() override;
    void OnCloseIng() override;
    void Clear() override;

    void SwitchMode(int mode);
    // Loads the chapter being written and types it from the hours already spent.
    void InitNovelContent(const NovelProgressMessage& hours);
    std::string GetThemeNovelContentByChapter(int chapter, bool isFinishing);
    void CheckAndShowCharacterLine(int chapter);
    const RoleData::NovelCharacterStageLineData* FindStageLineDataByCurChapter(int chapter) const;
    void ChangeNovelScrollSpeed(int speed);

    // Careful mode at a page end.
    void WaitScrollSignal();
    void WaitScrollSignalObviously();
    void SendScrollSignal();

    // Closing by the player clears the wish to see the text; closing by the game keeps it.
    void ClosedManually();
    void ClosedCasually();

    int CurMode() const { return curMode; }
    bool TimeBlocked() const { return timeBlocked; }
    TextPageAdjust& Page() { return *txtpa_mainContent; }
    const std::string& ChapterText() const { return curChapterNovelContentStr; }

private:
    Routine TypeStageLine(std::string line);
    void ShowModeLabels(int mode);

    RoleData::ThemeNovelData curNovelData;
    std::optional<ThemeNovelSetting> curNovelSetting;
    Button btn_modeSwitch = Bind("btn_modeSwitch");
    Node img_curMode = Bind("img_curMode");
    Text txt_curMode = Bind("txt_curMode");
    Text txt_nextMode = Bind("txt_nextMode");
    int curMode = kQuickMode;
    bool swichLock = false;
    Ref<TextPageAdjust> txtpa_mainContent = BindComponent<TextPageAdjust>("txtpa_mainContent");
    std::string curChapterNovelContentStr;
    Button btn_topClose = Bind("btn_topClose");
    Button btn_downClose = Bind("btn_downClose");
    int curWritingSpeed = 0;
    Button btn_continue = Bind("btn_continue");
    Node obj_anim_continuePlz = Bind("obj_anim_continuePlz");
    bool timeBlocked = false;
    Node obj_stageLine = Bind("obj_stageLine");
    Text txt_stageLineWords = Bind("txt_stageLineWords");
    Text txt_charName = Bind("txt_charName");
    Text txt_charCareer = Bind("txt_charCareer");
    Node trans_custSingle = Bind("trans_custSingle");
    Image img_hand = Bind("img_hand");
    std::optional<RoleData::NovelCharacterStageLineData> sldata;
    RoutineHandle lineTyping;
};
