/*
 * Turns a finishing serial into a row of numbers and ready-made display text, keeps the rows in a
 * list, and leafs through them in one window. New rows go to the back, while loading a slot
 * replaces the whole list with what ReadList makes of the saved JSON. The viewer's state is the
 * window node and ShowNum, an index into F_books: Creat sets both, the arrows move the index, and
 * Show redraws from them.
 */
#include "career/finished/FinshBook.h"

#include <nlohmann/json.hpp>

#include "config/DataTable.h"
#include "engine/core/Files.h"
#include "flow/clock/OldEvent.h"
#include "flow/saves/SlotFolder.h"
#include "rules/manager/RoleManager.h"
#include "shell/display/UIUtil.h"
#include "shell/notices/EventMake.h"
#include "shell/notices/Tongzhi.h"
#include "shell/panels/PanelMgr.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/JsonText.h"
#include "writing/hub/CloseCreat.h"
#include "writing/serial/TheUpdateingBookItem.h"
#include "writing/serial/TheUpdatingBook.h"

REGISTER_COMPONENT(FinshBook);

namespace {

using Json = nlohmann::json;

// Show lights the contract badge only when a row's Qianyue equals this value; a higher stage does
// not light it.
constexpr int kContractBadgeStage = 3;
constexpr const char* kNoScore = "无评分";

// A missing key or a value of another type gives an empty text, so one odd field does not cost the
// list its row.
std::string TextOf(const Json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : "";
}

// Keeps "absent" apart from "empty", which TypeLine needs in order to leave the line out. A JSON
// null is not a string and so counts as absent.
std::optional<std::string> OptionalTextOf(const Json& row, const char* key) {
    const auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The names that the serial card shows for a book's type and theme; none for an id the tables do not know.
std::optional<std::string> TypeName(int typeId) {
    const WriteTypeSetting* type = DataTable::FindWriteTypeSetting(typeId);
    return type ? std::optional(type->chineseName) : std::nullopt;
}

std::optional<std::string> ThemeName(int themeId) {
    const FitSetting* theme = DataTable::FindFitSetting(themeId);
    return theme ? std::optional(theme->themeName) : std::nullopt;
}

// The viewer's line "type/theme". Rows written before books kept the two have neither, and show no line.
std::string TypeLine(const FinshedBooks& row) {
    // Only a row lacking both gets no line. With one of them missing the slash stays, so a type
    // "A" without a theme shows as "A/".
    if (!row.Type && !row.Theme) return "";
    return row.Type.value_or("") + "/" + row.Theme.value_or("");
}

template <class T>
T NumberOf(const Json& row, const char* key) {
    // A number in quotes counts as 0, like a missing one. Reading through double lets a value
    // written with a fraction or an exponent pass too, before it is narrowed to T.
    const auto it = row.find(key);
    if (it == row.end() || !it->is_number()) return 0;
    return static_cast<T>(Arithmetic::Truncate64(it->get<double>()));
}

}  // namespace

void FinshBook::Awake() {
    S = this;
}

// Takes a snapshot: words, subscribers and score are stored already formatted, and type and theme
// as names instead of ids, so the viewer needs neither the serial nor the tables afterwards.
FinshedBooks FinshBook::RowOf(const TheUpdateingBookItem& book) {
    const int site = RoleManager::Instance().CurNetSettingId();
    const auto words = TheUpdatingBook::S->Zishu.find(site);
    // The words per chapter are those of the site in use at this moment; a site without an entry
    // counts as 0 words. At 3000 a chapter, 12 chapters pass 36000 to NumShow. The 64-bit type
    // keeps the product from being worked out in int.
    const std::int64_t perChapter = words == TheUpdatingBook::S->Zishu.end() ? 0 : words->second;
    FinshedBooks row;
    row.Name = book.Name;
    row.Zishu = Old::Event::NumShow(book.Chapter * perChapter);
    row.Money = book.Shourus[IncomeSlot::kTotal];
    row.Dingyue = Arithmetic::Format(book.Users(), "#0");
    row.Qianyue = book.Sign1;
    row.Shangjia = book.Sign2;
    // A serial without a score yet stores the fixed text, so the viewer can print Scoer as it is.
    row.Scoer = book.Getscoer == 1 ? Arithmetic::Format(book.GoalScoer, "#0.0") : kNoScore;
    row.Chuban = book.Shourus[IncomeSlot::kPrint];
    row.Piaofang = book.Shourus[IncomeSlot::kMovie];
    row.Award = book.Jiang;
    row.Type = TypeName(book.TypeId);
    row.Theme = ThemeName(book.ThemeId);
    return row;
}

void FinshBook::SetFinsh(const TheUpdateingBookItem& book) {
    F_books.push_back(RowOf(book));
}

// Strict about the shape and lenient about the fields: a text that is no array, or a single entry
// that is no object, rejects the whole list, while a missing field falls back to its default. An
// empty array is a valid, empty list.
std::optional<std::vector<FinshedBooks>> FinshBook::ReadList(const std::string& text) {
    const Json list = JsonText::Parse(text);
    if (!list.is_array()) return std::nullopt;
    std::vector<FinshedBooks> rows;
    for (const Json& row : list) {
        if (!row.is_object()) return std::nullopt;
        // Designated initializers must follow the order in which FinshedBooks declares its
        // members, so a field moved there has to move here too.
        rows.push_back({.Name = TextOf(row, "Name"),
                        .Money = NumberOf<std::int64_t>(row, "Money"),
                        .Dingyue = TextOf(row, "Dingyue"),
                        .Zishu = TextOf(row, "Zishu"),
                        .Chuban = NumberOf<std::int64_t>(row, "Chuban"),
                        .Piaofang = NumberOf<std::int64_t>(row, "Piaofang"),
                        .Award = NumberOf<int>(row, "Award"),
                        .Scoer = TextOf(row, "Scoer"),
                        .Type = OptionalTextOf(row, "Type"),
                        .Theme = OptionalTextOf(row, "Theme"),
                        .Qianyue = NumberOf<int>(row, "Qianyue"),
                        .Shangjia = NumberOf<int>(row, "Shangjia")});
    }
    return rows;
}

void FinshBook::LoadFinshList(const std::string& folder) {
    const std::string path = folder + "/" + SlotFolder::finishedFile;
    std::optional<std::vector<FinshedBooks>> rows;
    // A SaveError leaves rows empty, which puts an unreadable file on the same path as one whose
    // text is no list.
    try {
        if (Files::Exists(path)) rows = ReadList(SlotFolder::ReadFile(path));
    } catch (const SaveError&) {
    }
    // The message is for a file that exists but gave no rows; a slot without the file starts empty
    // in silence.
    if (!rows && Files::Exists(path)) Log::Error("无法读取{}，已完结作品清单从空开始", SlotFolder::finishedFile);
    // Assigned in every case, so no rows of a previously loaded game stay behind when this slot
    // has none.
    F_books = rows ? std::move(*rows) : std::vector<FinshedBooks>{};
}

void FinshBook::LoadFinshList(const std::map<std::string, std::string>& files) {
    const auto list = files.find(SlotFolder::finishedFile);
    std::optional<std::vector<FinshedBooks>> rows;
    // Here a missing map entry plays the part of the missing file: no message, and an empty list.
    if (list != files.end()) rows = ReadList(list->second);
    if (!rows && list != files.end()) Log::Error("无法读取{}，已完结作品清单从空开始", SlotFolder::finishedFile);
    F_books = rows ? std::move(*rows) : std::vector<FinshedBooks>{};
}

void FinshBook::Creat() {
    // The newest book is at the back. An empty list gives -1, an index that Show refuses.
    ShowNum = static_cast<int>(F_books.size()) - 1;
    if (F_books.empty()) return Tongzhi::S->CreatTongzhi("没有完成的作品");
    // Built and wired once for as long as the window stands; opening it again only jumps to the
    // newest row and redraws.
    if (!window) {
        window = Node::Instantiate(kTemplate, Scene::Find("Canvas"));
        Old::Event::SetThePostion(window);
        PanelMgr::Instance().BlockTimeFlowWhile(window);
        Button(window.Require("btn_close")).OnClick(window, CloseCreat::CloseFinshedBook);
        Button(window.Require("btn_last")).OnClick(window, CloseCreat::LastShow);
        Button(window.Require("btn_next")).OnClick(window, CloseCreat::NextShow);
    }
    Show();
}

void FinshBook::Show() {
    // The arrows can call this with no window open, and ShowNum can be -1. std::ssize is signed,
    // so the comparison with a negative index holds good.
    if (!window || ShowNum < 0 || ShowNum >= std::ssize(F_books)) return;
    const FinshedBooks& row = F_books[ShowNum];
    // Each name is a text node below "Booklist/" in the template; the names must match the
    // template's nodes.
    const auto set = [this](const char* name, const std::string& text) {
        Text(window.Require(std::string("Booklist/") + name)).Set(text);
    };
    using Old::Event;
    set("Name", row.Name);
    set("BooklistPiaoZS", Event::NumShow(row.Money) + "元");
    set("BooklistD", "订阅:" + row.Dingyue);
    set("BooklistWords", "共" + row.Zishu + "字");
    set("BooklistPs", row.Chuban == 0 ? "未出版" : Event::NumShow(row.Chuban) + "册");
    set("BooklistPiaoS", row.Piaofang == 0 ? "未上映" : Event::NumShow(row.Piaofang) + "元");
    set("BooklistRank", "获奖" + std::to_string(row.Award) + "次");
    set("BooklistScore", row.Scoer);
    set("BooklistTypeTheme", TypeLine(row));
    set("BooklistPage", fmt::format("{}/{}", ShowNum + 1, F_books.size()));
    window.Require("BooklistType/BooklistS").SetActive(row.Qianyue == kContractBadgeStage);
    window.Require("BooklistType/BooklistZ").SetActive(false);
}

void FinshBook::LastShow() {
    if (F_books.empty()) return;
    // Steps towards older books and wraps at the oldest: with three rows, index 0 goes to 2. An
    // index of -1 also lands on the last row.
    ShowNum = ShowNum <= 0 ? static_cast<int>(F_books.size()) - 1 : ShowNum - 1;
    Show();
}

void FinshBook::NextShow() {
    if (F_books.empty()) return;
    // Steps towards newer books: with three rows, index 2 goes back to 0.
    ShowNum = ShowNum >= std::ssize(F_books) - 1 ? 0 : ShowNum + 1;
    Show();
}

void FinshBook::CreatEE() {
    EventMake::S->CreatTongzhi(EventMake::Pages{"五年时间已经过去了，让我们去看看您取得的成果。"}, {},
                               EventIndex::fiveYearSummary, false, {}, NPCType::bianji);
}
