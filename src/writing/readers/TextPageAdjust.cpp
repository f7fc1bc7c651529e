/*
 * Cuts a text into characters and lines, then shows slices of it on a label. SetStr must come
 * first, since showing a page or typing does nothing without a text. ToPage shows a page whole,
 * while the timed entry starts the Type routine, which moves typedTo towards pageEnd page by page.
 * Both stop the running routine first, as it would go on writing to the same label.
 */
#include "writing/readers/TextPageAdjust.h"

#include <algorithm>

#include "flow/clock/Main.h"
#include "shell/util/Utf8.h"

REGISTER_COMPONENT(TextPageAdjust);

void TextPageAdjust::Awake() {
    // At least 1, because StartTyping divides by it.
    lines.perPage = std::max(1, static_cast<int>(node.Number("pageLineLimit", Pagination::kDefaultLinesPerPage)));
}

void TextPageAdjust::SetStr(const std::string& text) {
    baseText = text.empty() ? kMissingText : text;
    // Split into characters because line starts and typing positions count characters, not bytes;
    // slicing bytes could cut a Chinese character apart.
    characters = Utf8::Characters(baseText);
    lines.length = static_cast<int>(characters.size());
    lines.starts = _text.LineStarts(baseText);
    if (lines.starts.empty()) lines.starts.push_back(0);
    hasText = true;
}

int TextPageAdjust::PageLength() const {
    return hasText ? lines.PageCount() : -1;
}

std::string TextPageAdjust::Slice(int from, int to) const {
    std::string text;
    for (int i = std::max(0, from); i < std::min(to, lines.length); ++i) text += characters[i];
    return text;
}

void TextPageAdjust::ToPage(int page) {
    if (!hasText) return;
    typing.Stop();
    isWaitingScrollSignal = false;
    // Turning past either end stays on the first or last page.
    curPageIndex = std::clamp(page, 0, PageLength() - 1);
    const Pagination::Lines::Span span = lines.Page(curPageIndex);
    typedTo = pageEnd = span.to;
    _text.Set(Slice(span.from, span.to));
}

void TextPageAdjust::ShowPageStart(int page) {
    curPageIndex = page;
    pageEnd = lines.Page(page).to;
}

void TextPageAdjust::ToPageAutollyWithScrollByUsedTimeAndTotalTime(int usedTime, int totalTime) {
    if (!hasText) return;
    typing.Stop();
    isWaitingScrollSignal = false;
    // Cleared before the pace is worked out, since that step may set it again but does not clear
    // it.
    scrollerForced = false;
    const Pagination::TypingStart start = Pagination::StartTyping(lines, usedTime, totalTime);
    ShowPageStart(start.page);
    const int pageStart = lines.Page(start.page).from;
    typedTo = pageStart + start.shownTo;
    _text.Set(Slice(pageStart, typedTo));
    // Comes after typedTo is set, because the pace spreads the remaining hours over the characters
    // not yet typed.
    SetScrollTimeStampByTimeAndContentLeft(static_cast<float>(totalTime - usedTime));
    if (start.whole) scrollerForced = true;
    typing = StartRoutine(Type());
}

void TextPageAdjust::SetScrollTimeStampByTimeAndContentLeft(float timeLeft) {
    const Pagination::Pace pace = Pagination::PaceFor(timeLeft, lines.length - typedTo, scrollTimeStamp);
    scrollTimeStamp = pace.delay;
    curWordCount = pace.characters;
    if (pace.atOnce) scrollerForced = true;
}

void TextPageAdjust::SetScrollTimeStampByMulti(float multi) {
    if (!scrollerForced) scrollTimeStamp *= multi;
}

void TextPageAdjust::AddScrollSignalHandle(Action ask, Action askObviously) {
    onScrollSignalAsk = std::move(ask);
    onScrollSignalObviouslyAsk = std::move(askObviously);
}

void TextPageAdjust::RemoveScrollSignalHandle() {
    onScrollSignalAsk = {};
    onScrollSignalObviouslyAsk = {};
}

Routine TextPageAdjust::Type() {
    while (typedTo < lines.length) {
        const int pageStart = lines.Page(curPageIndex).from;
        while (typedTo < pageEnd) {
            // Read again at every step, so a change of game speed takes effect in the middle of a
            // page.
            const int step = Pagination::CharactersPerStep(curWordCount, Main::sleepTime);
            // Lands exactly on pageEnd, so a step does not run into the next page's text. When
            // forced, the rest of the page goes up at once, but the delay below still separates
            // the pages.
            typedTo = scrollerForced || typedTo + step >= pageEnd ? pageEnd : typedTo + step;
            _text.Set(Slice(pageStart, typedTo));
            co_await Until([this] { return !scrollerStoped && Main::TimeFlow; });
            co_await Seconds(scrollTimeStamp);
        }
        // Moves on before the wait, so during it curPageIndex is already the next page while the
        // label still shows the finished one.
        ++curPageIndex;
        if (curMode == kWaitAtPageEnd) co_await WaitForSignal();
        if (curPageIndex >= PageLength()) {
            if (typedTo < lines.length)
                Log::Error("已经自动翻到最后一页了，理论上contentToShowTotally为空：{}", Slice(typedTo, lines.length));
            co_return;
        }
        ShowPageStart(curPageIndex);
        _text.Set("");
    }
}

Routine TextPageAdjust::WaitForSignal() {
    // Set before the callback, so that an owner who answers from inside it with SendScrollSignal
    // ends the wait at once.
    isWaitingScrollSignal = true;
    if (onScrollSignalAsk) onScrollSignalAsk();
    float waited = 0;
    while (isWaitingScrollSignal) {
        co_await NextFrame{};
        waited += Frame::Delta();
        if (waited > kNudgeSeconds) {
            waited = 0;
            if (onScrollSignalObviouslyAsk) onScrollSignalObviouslyAsk();
        }
    }
}
