#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What readers say about the running serial in the comments window: lines picked by the book's figures from the
// packaged lists, each with the number of readers who agree.
namespace ReaderComments {

struct Lists {
    std::vector<std::string> FansGood, FansBad, Fitness, UploadSpeedBad, Award, JichuGood, LightGood, ChapterGood,
        ChapterBad;
};
// A JSON object of the nine lists; a list that is missing or not one stays empty.
Lists Parse(std::string_view json);

struct Book {
    std::string penName;
    std::string typeName;
    std::string themeName;
    double fit = 0;
    double score = 0;
    double daysSinceChapter = 0;
    int chapter = 0;
};

// Chapters up to this draw a complaint about length, from the next above it praise.
inline constexpr int kFewChapters = 14;
inline constexpr int kManyChapters = 26;

// The lines in order. `draw` answers a whole number from 0 to 4 each time it is asked. A pick that falls outside its
// list is logged and left out.
std::vector<std::string> Pick(const Lists& lists, const Book& book, const std::function<int()>& draw);

// The readers beside each of `lines` lines: the first has the most and the last none.
std::int64_t Agreeing(int line, int lines, std::int64_t readers);

}  // namespace ReaderComments
