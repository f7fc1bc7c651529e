#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "writing/readers/Pagination.h"

// A label that shows a long text a page of lines at a time. It either turns to a page at once, or types the text out
// page by page in step with game time, so that a chapter's text is complete shortly before its last hour. Typing
// halts while game time stands still or the owner pauses it. The template may set `pageLineLimit`.
class TextPageAdjust : public Component {
public:
    static constexpr const char* kMissingText = "[警告：缺少文本内容]";
    // In this mode typing waits at the end of every page for SendScrollSignal.
    static constexpr int kWaitAtPageEnd = 1;
    static constexpr float kNudgeSeconds = 3;

    void Awake() override;

    // Lays the text out at the label's font and width; an empty text becomes a warning, so that a page exists.
    void SetStr(const std::string& text);
    // Pages there are, or -1 before any text.
    int PageLength() const;
    int CurPageIndex() const { return curPageIndex; }
    float ScrollTimeStamp() const { return scrollTimeStamp; }
    const std::string& BaseText() const { return baseText; }

    // Showing a page at once.
    void ToPage(int page);
    void TurnPage(bool isNextPage) { ToPage(curPageIndex + (isNextPage ? 1 : -1)); }

    // Typing: starts with the share of the lines that belongs to the hours already spent shown at once.
    void ToPageAutollyWithScrollByUsedTimeAndTotalTime(int usedTime, int totalTime);
    void SetScrollTimeStampByTimeAndContentLeft(float timeLeft);
    void SetScrollTimeStampByMulti(float multi);
    void FinishScrolling() { scrollerForced = true; }
    void PauseScrolling() { scrollerStoped = true; }
    void ContinueScrolling() { scrollerStoped = false; }
    bool IsForced() const { return scrollerForced; }
    bool IsWaitingForSignal() const { return isWaitingScrollSignal; }

    // Waiting at page ends: the first callback comes when a wait starts, the second every further three seconds.
    void SetMode(int mode) { curMode = mode; }
    void AddScrollSignalHandle(Action ask, Action askObviously);
    void RemoveScrollSignalHandle();
    void SendScrollSignal() { isWaitingScrollSignal = false; }

    // What has been typed so far, as shown.
    std::string Shown() const { return _text.Get(); }

private:
    std::string Slice(int from, int to) const;
    void ShowPageStart(int page);
    Routine Type();
    Routine WaitForSignal();

    Text _text = node;
    Pagination::Lines lines;
    std::vector<std::string> characters;  // Of the base text.
    std::string baseText;
    bool hasText = false;
    int curPageIndex = -1;
    float scrollTimeStamp = 0;
    int curMode = 0;
    Action onScrollSignalAsk;
    Action onScrollSignalObviouslyAsk;

    // Typing: the untyped rest of the page and of the whole text, as character positions.
    int pageEnd = 0;
    int typedTo = 0;
    bool scrollerStoped = false;
    bool scrollerForced = false;
    bool isWaitingScrollSignal = false;
    int curWordCount = 1;
    RoutineHandle typing;
};
