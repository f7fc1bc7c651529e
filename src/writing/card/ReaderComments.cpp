/*
 * Chooses comment lines for a book from lists read out of JSON. Parse fills the lists, Pick turns
 * the book's figures and random draws into list indexes, and Agreeing spreads a reader count over
 * the resulting lines. An index outside its list costs one line, so Pick may return fewer lines
 * than it tried.
 */
#include "writing/card/ReaderComments.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/JsonText.h"

namespace ReaderComments {

namespace {

constexpr int kLowestScoreLine = 4;  // Scores below 5 share the first line.
constexpr int kScoreLines = 7;
constexpr int kSpeedLines = 5;

// Entries that are not text are skipped, so those after them move down one index.
void Read(const nlohmann::json& all, const char* key, std::vector<std::string>& list) {
    const auto found = all.find(key);
    if (found == all.end() || !found->is_array()) return;
    for (const auto& entry : *found)
        if (entry.is_string()) list.push_back(entry.get<std::string>());
}

class Lines {
public:
    void Add(const std::vector<std::string>& list, int index, std::string_view name, const std::string& prefix = "") {
        if (index < 0 || index >= static_cast<int>(list.size())) {
            engine::Log::Error("评论{}缺少第{}条", name, index);
            return;
        }
        lines.push_back(prefix + list[index]);
    }
    std::vector<std::string> lines;
};

}  // namespace

Lists Parse(std::string_view json) {
    Lists lists;
    const nlohmann::json all = JsonText::Parse(json);
    if (!all.is_object()) return lists;
    Read(all, "FansGood", lists.FansGood);
    Read(all, "FansBad", lists.FansBad);
    Read(all, "Fitness", lists.Fitness);
    Read(all, "UploadSpeedBad", lists.UploadSpeedBad);
    Read(all, "Award", lists.Award);
    Read(all, "JichuGood", lists.JichuGood);
    Read(all, "LightGood", lists.LightGood);
    Read(all, "ChapterGood", lists.ChapterGood);
    Read(all, "ChapterBad", lists.ChapterBad);
    return lists;
}

std::vector<std::string> Pick(const Lists& lists, const Book& book, const std::function<int()>& draw) {
    using Arithmetic::Truncate;
    Lines out;
    out.Add(lists.FansGood, draw(), "FansGood", "@" + book.penName);
    out.Add(lists.FansBad, draw(), "FansBad");
    const int fit = Truncate(book.fit);
    out.Add(lists.Fitness, fit, "Fitness", "#" + book.typeName + "/" + book.themeName + "#");
    // A score of 7.6 gives 7.6 - 4 = 3.6, cut to index 3; 4.9 gives 0 and 10 gives 6, the last.
    out.Add(lists.JichuGood, std::clamp(Truncate(book.score - kLowestScoreLine), 0, kScoreLines - 1), "JichuGood");
    out.Add(lists.LightGood, fit, "LightGood");
    const int days = Truncate(book.daysSinceChapter);
    // The longer the wait, the lower the index: 0 days takes 4, 3 days takes 1, and 4 or more take
    // 0.
    out.Add(lists.UploadSpeedBad, days >= kSpeedLines - 1 ? 0 : kSpeedLines - 1 - days, "UploadSpeedBad");
    if (book.chapter <= kFewChapters) {
        out.Add(lists.ChapterBad, draw(), "ChapterBad");
    } else if (book.chapter >= kManyChapters) {
        out.Add(lists.ChapterGood, draw(), "ChapterGood");
    }
    return out.lines;
}

std::int64_t Agreeing(int line, int lines, std::int64_t readers) {
    // With 7 lines and 700 readers the first line gets 6 * 700 / 7 = 600. Without lines the answer
    // is 0, which avoids a division by zero.
    if (lines <= 0) return 0;
    return (lines - 1 - line) * readers / lines;
}

}  // namespace ReaderComments
