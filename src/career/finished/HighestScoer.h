#pragma once

#include <functional>
#include <string>
#include <vector>

#include "career/finished/ScoreList.h"
#include "engine/Engine.h"

// The window of the local high scores, best first. It sits on a node of the screen it opens from, and its list is
// made over that node's parent; the hub's CloseScoer takes it down again.
class HighestScoer : public Component {
public:
    // The list is "ScoerList(Clone)", and its lines go to its "Highlist/Text".
    static constexpr const char* kTemplate = "Windows/ScoerList";

    // Shows the stored scores; with none stored there is only the toast.
    virtual void Creat();

    // Best first; equal scores keep the order they were stored in.
    static void SortByScore(std::vector<HigestScoer>& entries);
    // One "name:score分" line an entry, each ending in a line break.
    using ScoreFormat = std::function<std::string(int)>;
    static std::string Lines(const std::vector<HigestScoer>& entries, const ScoreFormat& format);

protected:
    // The made list, or none when nothing is stored.
    Node ShowList(const ScoreFormat& format, bool logLines);

    std::vector<HigestScoer> higelist;  // What the list shows.
    Text scoret;                        // The text that takes the lines.
};
