/*
 * Builds a window from a template on demand and fills one text with up to 20 numbered titles, in
 * the order in which the rank data holds them.
 */
#include "career/rankings/BookRank.h"

#include "rules/profile/Rank.h"
#include "shell/display/UIUtil.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/hub/CloseCreat.h"

REGISTER_COMPONENT(BookRank);

namespace {

constexpr size_t kLines = 20;

std::vector<Book_Ms> ReadBooks(const std::vector<std::string>& namesAndScores) {
    std::vector<Book_Ms> books;
    // Names and scores alternate in the flat list; a last name without a score is dropped.
    for (size_t i = 0; i + 1 < namesAndScores.size(); i += 2) {
        books.push_back({namesAndScores[i], CommonUtil::ToInt32(namesAndScores[i + 1])});
    }
    return books;
}

}  // namespace

void BookRank::Awake() {
    S = this;
}

void BookRank::Creat() {
    if (window) return;
    window = Node::Instantiate(kTemplate, Scene::Find("Canvas"));
    UIUtil::SetThePostion(window);
    PanelMgr::Instance().BlockTimeFlowWhile(window);
    Button(window.Require("btn_close")).OnClick(this, CloseCreat::CloseBookrank);

    BookRankList = ReadBooks(Rank::S->rank.BookRank);
    // The list always has 20 entries, so a shorter ranking leaves blank lines at the end and the
    // text keeps its height.
    std::vector<std::string> lines(kLines);
    for (size_t i = 0; i < std::min(kLines, BookRankList.size()); ++i) {
        lines[i] = fmt::format("{}.《{}》", i + 1, BookRankList[i].name);
    }
    Text(window.Require("Ranklist")).Set(Utf8::Join(lines, "\n"));
}

void BookRank::Close() {
    window.Destroy();
    BookRankList.clear();
}
