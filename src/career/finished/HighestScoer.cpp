/*
 * Reads the stored high scores, sorts them best first and writes them into a freshly made list
 * window. ShowList does the shared work, and each Creat passes it the way a score is written and
 * whether the lines are logged. The sorted copy stays in higelist; the stored text is not changed.
 */
#include "career/finished/HighestScoer.h"

#include "flow/clock/OldEvent.h"
#include "shell/util/Utf8.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(HighestScoer);

// A bubble sort without an early exit, logging the scores after each pass: 5 9 7 becomes 9 7 5 in
// the first pass, and the second changes nothing. Lists of none or one are left alone.
void HighestScoer::SortByScore(std::vector<HigestScoer>& entries) {
    // Neighbours change places only when the later one is strictly higher, which keeps equals in order.
    for (size_t pass = 1; pass < entries.size(); ++pass) {
        // Each pass settles the lowest remaining score at the end, so the range shrinks by one;
        // the bound also keeps i + 1 inside the list.
        for (size_t i = 0; i + pass < entries.size(); ++i) {
            if (entries[i].Scoer < entries[i + 1].Scoer) std::swap(entries[i], entries[i + 1]);
        }
        std::vector<std::string> scores;
        for (const HigestScoer& entry : entries) scores.push_back(std::to_string(entry.Scoer));
        Log::Info("{}", Utf8::Join(scores, " "));
    }
}

std::string HighestScoer::Lines(const std::vector<HigestScoer>& entries, const ScoreFormat& format) {
    std::string lines;
    for (const HigestScoer& entry : entries) lines += entry.Name + ":" + format(entry.Scoer) + "分\n";
    return lines;
}

Node HighestScoer::ShowList(const ScoreFormat& format, bool logLines) {
    std::optional<std::vector<HigestScoer>> stored = ScoreList::SList();
    // The toast has been shown by SList; the empty node tells the caller that there is no window
    // to work on.
    if (!stored) return {};
    higelist = std::move(*stored);
    SortByScore(higelist);

    // One list at a time, over the screen this window belongs to.
    const Node screen = node.Parent();
    // The old list is found by name, and the new one takes the same name, so the old one has to go
    // first.
    screen.Find("ScoerList(Clone)").Destroy();
    const Node list = Node::Instantiate(kTemplate, screen);
    Old::Event::SetThePostion(list);
    Button(list.Require("btn_close")).OnClick(list, CloseCreat::CloseScoer);
    scoret = list.Require("Highlist/Text");

    std::string shown;
    for (const HigestScoer& entry : higelist) {
        const std::string line = Lines({entry}, format);
        if (logLines) Log::Info("{}", line);
        shown += line;
    }
    scoret.Set(shown);
    return list;
}

void HighestScoer::Creat() {
    ShowList([](int score) { return Old::Event::NumShow(score); }, false);
}
