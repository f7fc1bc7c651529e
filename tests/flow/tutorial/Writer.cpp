/*
 * Plays the game as a bot, one move after another, until a condition holds or a given day is
 * reached. A move obeys the tutorial's finger first, lets an hour pass if the clock runs and
 * nothing is wanted, and otherwise picks one control on screen and taps it. Goals are set on the
 * main screen, where an errand may be recorded, and carried out by the window handlers, which read
 * that errand and the number of moves already spent in the same window. Since this state lasts
 * between moves, the order of the checks is part of how the bot plays.
 */
#include "flow/tutorial/Writer.h"

#include <algorithm>
#include <ranges>

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "engine/widgets/Text.h"
#include "flow/clock/Main.h"
#include "flow/tutorial/NewGuideCanvas.h"
#include "flow/tutorial/NewGuideManager.h"
#include "playtest/Player.h"
#include "records/RoleDataModel.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/Utf8.h"
#include "writing/drafting/TheCreating.h"
#include "writing/inspiration/LightLevel.h"
#include "writing/serial/TheUpdateingBookItem.h"
#include "writing/serial/TheUpdatingBook.h"

namespace Probe = engine::Probe;
using Control = Probe::Control;

namespace {

// Layers that hold windows rather than being one, and the parts of the main screen.
constexpr const char* layers[] = {"Sence_1",      "Canvas", "TopCanvas",         "Panel",   "Tips",
                                  "TopPanel",     "UI2",    "UploadingPosition", "GMPanel", "Event2",
                                  "EventManerge", "Events", "EventandTongzhi"};
constexpr const char* mainScreen[] = {"UI", "Scenery", "UploadingShow", "FansComment", "ThemeNovelContentPanel"};
constexpr std::string_view cloneMark = "(Clone)";
// Ways out of a window, best first.
constexpr const char* waysOut[] = {"btn_next",  "btn_ok",         "btn_confirm", "btn_confirmAndClose",
                                   "btn_close", "btn_Close",      "btn_back",    "btn_skip",
                                   "btn_quit",  "btn_emptyClose", "Close",       "CloseAdd"};
// Buttons that lead out of the game, or undo what was chosen.
constexpr const char* never[] = {
    "btn_gotoUrl",  "btn_url",    "btn_joinQQ",   "btn_quitGame",           "btn_saveAndQuit",
    "btn_disagree", "btn_delete", "btn_loseItem", "btn_makeGameThrowError", "btn_makeGameCrashed"};

constexpr double patienceSeconds = 120;  // Game time standing still with nothing to tap.
// The three energy marks are staggered: work starts at 60, an errand needs 50, and writing goes on
// down to 40. The gap between 60 and 40 keeps the writer from stopping and starting around a
// single value.
constexpr int restedEnergy = 60;
constexpr int energyForAnErrand = 50;
constexpr int energyToWriteOn = 40;
// Serves twice: as the least inspiration for opening a new book and as the base below which an
// outing is due.
constexpr int newBookLight = 50;
constexpr std::int64_t moneyLow = 300;
constexpr std::int64_t studyMoney = 2000;
constexpr int contractPatience = 40;  // Chapters.
constexpr int shelfPatience = 150;
constexpr int longestBook = 400;
constexpr double readersFound = 0.98;  // Of the site's readers.
// The speed button is pressed for as long as the recorded time scale is above this value.
constexpr float fastestHour = 0.5F;
constexpr float waitSeconds = 0.25F;

// The window a control belongs to, named without its pool mark.
std::string WindowOf(const std::string& path) {
    // Takes the first part of the path that isn't a layer: "Canvas/Panel/LAS(Clone)/btn_start"
    // gives "LAS". The window handlers compare against names without the mark.
    for (std::string part : Utf8::Split(path, '/')) {
        if (std::ranges::find(layers, part) != std::end(layers)) continue;
        if (part.ends_with(cloneMark)) part.resize(part.size() - cloneMark.size());
        return part;
    }
    // Reached when every part is a layer; the whole path then stands in as the name.
    return path;
}

bool OnMain(const std::string& window) {
    return std::ranges::find(mainScreen, window) != std::end(mainScreen);
}

// Returns the first match as a pointer into the given list, so the list must outlive the result
// and stay unchanged.
const Control* Named(const std::vector<Control>& controls, std::string_view name) {
    const auto found = std::ranges::find_if(controls, [&](const Control& control) {
        // The path test allows names of several parts, such as "level2/btn". The slash in front
        // keeps "btn_ok" from matching a control called "my_btn_ok".
        return control.node.Name() == name || control.path.ends_with(fmt::format("/{}", name));
    });
    return found == controls.end() ? nullptr : &*found;
}

const Control* WayOut(const std::vector<Control>& controls) {
    // The order of names decides, not the order on screen: with both "btn_close" and "btn_next"
    // present, "btn_next" is taken.
    for (const char* name : waysOut) {
        if (const Control* out = Named(controls, name)) return out;
    }
    return nullptr;
}

// True if at least one of the running book's five contract stages stands at an offer; without a
// running book there is nothing to answer.
bool LetterAwaits() {
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    if (!book) return false;
    const int signs[] = {book->Sign1, book->Sign2, book->Sign3, book->Sign4, book->Sign5};
    return std::ranges::find(signs, SignStage::kOffered) != std::end(signs);
}

int UnlockedSiteLevel() {
    // The current number of fans selects the title, and the title's row tells the highest site
    // level open to the writer. An index outside the table makes at() throw.
    const int title = RoleManager::Instance().GetRoleTitleSettingIndex(static_cast<std::int64_t>(Role::Fans));
    return CommonUtil::ToInt32(DataTable::RoleTitleList().at(title).unlockNetIndex);
}

}  // namespace

int Writer::GameDay() {
    // Counts from 1: the first day of the first month at the starting age is day 1. Without a role
    // the years count as zero.
    const int age = Role::S ? Role::S->Age : Role::startingAge;
    return (age - Role::startingAge) * Main::monthsPerYear * Main::daysPerMonth +
           (Main::Moon - 1) * Main::daysPerMonth + Main::Day;
}

// The condition is asked before each move, so nothing is played if it already holds. The last day
// is excluded: play stops on reaching it.
void Writer::PlayUntil(const std::function<bool()>& done, int lastDay) {
    while (!done() && GameDay() < lastDay) Move();
}

void Writer::Move() {
    // The finger goes before anything else, because a step that forces the player ignores taps
    // elsewhere and holds the clock.
    if (FollowFinger()) return;
    const int hour = GameDay() * Main::hoursPerDay + Main::TimeShow();
    // Day and hour are joined into one number, so any progress of the clock restarts the patience.
    if (hour != stillHour) {
        stillHour = hour;
        stillSince = Frame::Time();
    }
    if (Frame::Time() - stillSince > patienceSeconds) {
        // Ends the run with the last tap and a dump of the screen, which show where play got
        // stuck; otherwise a stuck window would be tapped or waited on forever.
        throw Player::Failure(
            fmt::format("time stood still on day {} after {}: {}", GameDay(), lastTap, Player::Dump()));
    }
    // Looking at the screen costs far more than a game hour, so the writer looks only when time stops or it has
    // something in mind.
    const char* wanted = Main::TimeFlow ? OnMainScreen() : nullptr;
    // With the clock stopped, wanted is null as well, but then something must be holding the time,
    // so the code goes on to look for a window.
    if (Main::TimeFlow && !wanted) return PassAnHour();

    // The chosen control points into this list or into the one filtered from it, so both have to
    // live until the tap at the end.
    const Controls controls = Probe::Controls();
    std::string window;
    // Searches from the end of the list, so the last window in it is the one dealt with. The name
    // stays empty if just parts of the main screen are found.
    for (auto control = controls.rbegin(); control != controls.rend() && window.empty(); ++control) {
        if (const std::string name = WindowOf(control->path); !OnMain(name)) window = name;
    }
    Controls inWindow;
    for (const Control& control : controls) {
        // Dropped before a handler sees the list, so no rule for a window can pick one of these
        // buttons, not even by its tone.
        if (std::ranges::find(never, control.node.Name()) != std::end(never)) continue;
        if (!window.empty() && WindowOf(control.path) == window) inWindow.push_back(control);
    }
    // Zero on the first move in a window and one more on each further move there, including moves
    // that just wait. The handlers use it as their step number.
    tapsHere = window == lastWindow ? tapsHere + 1 : 0;
    lastWindow = window;
    // An open window takes precedence over what was wanted on the main screen; the wish is worked
    // out again on a later move.
    const Control* choice = !window.empty() ? InWindow(window, inWindow) : wanted ? Named(controls, wanted) : nullptr;
    // A window that only plays on (an activity under way, say) is waited out.
    if (!choice) return Player::Step(waitSeconds);
    // Set before the tap, so a failure can name it. On the next move it also tells the window
    // handler which button led there.
    lastTap = choice->path;
    Player::Tap(choice->node);
}

// Returns true when the move has been used up, whether by a tap or by waiting for the tip, so that
// Move does nothing else.
bool Writer::FollowFinger() {
    const NewGuideCanvas* overlay = NewGuideManager::Instance().newGuideCanvas.Get();
    if (!overlay) return false;
    // Recorded even if the tip isn't up yet; being a set, it holds each step once however many
    // moves the step takes.
    followed.insert(static_cast<int>(NewGuideManager::Instance().runningId));
    // The tip comes up a moment after the finger.
    if (overlay->TipText().empty()) {
        Player::Step();
        return true;
    }
    const Node target = overlay->Target();
    lastTap = "the finger of step " + std::to_string(static_cast<int>(NewGuideManager::Instance().runningId));
    // A tip without a control asks for a tap anywhere, so the origin will do.
    target ? Player::Tap(target) : Player::TapAt({0, 0});
    return true;
}

// One game hour a frame, at any speed.
void Writer::PassAnHour() {
    Player::Step(Main::sleepTime);
}

// What the writer would tap on the bare main screen, if anything.
const char* Writer::OnMainScreen() {
    // The encounter button comes first, ahead of speed, tasks and errands, and counts only while
    // it is active in the scene.
    if (const Node encounter = Scene::Find("Canvas/UI/btn_rdmE"); encounter && encounter.IsActiveInScene()) {
        return "btn_rdmE";
    }
    if (RoleDataModel::Instance().GetRoleInfo().timedata().gametimescale() > fastestHour) return "btn_timeSpeed";
    if (taskDay != GameDay()) {
        // Marked before the button is looked for, so the tasks are tried once a day even if the
        // button isn't there.
        taskDay = GameDay();
        if (const Node tasks = Scene::Find("Canvas/UI/btn_newComerTask"); tasks && tasks.IsActiveInScene()) {
            return "btn_newComerTask";
        }
    }
    // Asking is not free of effect: a button returned here uses up the day's errand, so
    // StartErrand must not be called just to look.
    if (const char* errandButton = StartErrand()) return errandButton;
    if (!TheUpdatingBook::Uploading && !TheCreating::Drafting) {
        // With neither a serial nor a draft, the writer opens a book at 50 inspiration; below
        // that, hours pass until an errand brings more.
        return Role::Light() >= newBookLight ? "btn_createNew" : nullptr;
    }
    // The income window holds the finish button.
    if (BookHasHadItsDay()) return "btn_createNew";
    // A serial takes precedence over a draft in deciding which flag tells whether writing is under
    // way.
    const bool atWork = TheUpdatingBook::Uploading ? TheUpdatingBook::UpWriting : TheCreating::Working;
    if (!atWork && Role::Enegy() >= restedEnergy) return "btn_Draft";
    return nullptr;
}

// One errand a game day at most: the letters, a job when broke, an outing for inspiration, a course.
const char* Writer::StartErrand() {
    if (errandDay == GameDay()) return nullptr;
    const bool writing = TheUpdatingBook::UpWriting || TheCreating::Working;
    const char* button = nullptr;
    // Letters and lack of money are looked at before the test for writing or low energy, so these
    // two can interrupt work while inspiration and study can't.
    if (LetterAwaits()) {
        errand = Errand::letters;
        button = "btn_openCellPhonePanel";
    } else if (Main::Money() < moneyLow) {
        errand = Errand::money;
        button = "btn_AddmoneyIcon";
    } else if (writing || Role::Enegy() < energyForAnErrand) {
        return nullptr;
    } else if (Role::Light() < newBookLight + (TheUpdatingBook::Uploading ? 3 * LightLevel::ChapterNeed() : 0)) {
        // Without a serial the mark is 50. With one, three chapters' need is added, so a need of
        // 10 makes it 80.
        errand = Errand::inspiration;
        button = "btn_AddlightIcon";
    } else if (Main::Money() > studyMoney && TheUpdatingBook::Uploading) {
        errand = Errand::study;
        button = "btn_active";
    } else {
        return nullptr;
    }
    // Set only when an errand really starts. The early returns above leave the day open, so a
    // later hour can still bring one.
    errandDay = GameDay();
    // Cleared for the new errand, or the activity window would take it for finished and close at
    // once.
    activityStarted = false;
    return button;
}

bool Writer::WantsToWrite() const {
    // Both must hold: enough energy to go on, and enough inspiration for a chapter at the middle
    // level.
    return Role::Enegy() >= energyToWriteOn &&
           Role::Light() >= LightLevel::Of(LightChooseType::Middle)->Cost(LightLevel::ChapterNeed());
}

// Tells whether the book should be ended. The main screen asks it to open the income window and
// that window asks it again to choose between finishing and closing, so both rely on the same
// answer.
bool Writer::BookHasHadItsDay() {
    const TheUpdateingBookItem* book = TheUpdatingBook::Running();
    // A book whose end is set is written to it.
    if (!book || book->End != TheUpdateingBookItem::kNoEnd) return false;
    // At chapter 40 a book whose first stage hasn't reached an offer is given up; one that has an
    // offer goes on to the mark of 150 chapters, which looks at the second stage.
    if (book->Chapter >= contractPatience && book->Sign1 < SignStage::kOffered) return true;
    if (book->Chapter >= shelfPatience && book->Sign2 < SignStage::kOffered) return true;
    const int siteId = RoleDataModel::Instance().GetBookData().curnetsettingid();
    // An id of 0 means no site and isn't looked up. A null site skips the two tests below and
    // leaves the length limit.
    const BookNetSetting* site = siteId != 0 ? DataTable::FindNetSetting(siteId) : nullptr;
    // For a site with 1000 users, the book is done at 980 readers.
    if (site && book->Users() >= readersFound * CommonUtil::ToFloat(site->users)) return true;
    // The writer's title now opens a higher site than the one this book is on, so a new book is
    // worth more than going on.
    if (site && UnlockedSiteLevel() > CommonUtil::ToInt32(site->level)) return true;
    return book->Chapter >= longestBook;
}

// Picks the control for the current step in a window. Null means that there is nothing to tap yet,
// and Move then waits. Windows without a rule of their own, and some whose rule doesn't apply,
// fall through to the general choice at the end.
const Control* Writer::InWindow(const std::string& window, const Controls& controls) {
    if (window == "NpcDialog") return Named(controls, "btn_next");
    if (window == "LightCost") return Inspiration(controls);
    if (window == "LAS") return Activity(controls);
    if (window == "CellPhonePanel" || window == "Letteropen") return Phone(controls);
    if (window == "CreatNew") return ChooseBook(controls);
    if (window == "Hetong") {
        // Ends the letters errand, so that the phone underneath is closed and not searched for
        // more mail. The first move signs, later ones leave.
        errand = Errand::none;
        return tapsHere == 0 ? Named(controls, "btn_sign") : WayOut(controls);
    }
    if (window == "Celue" && tapsHere < 3) {
        // One button for each of the first three moves; from the fourth on, the general choice
        // below takes over.
        constexpr const char* picks[] = {"btn_single1", "btn_single3", "btn_showFunction"};
        return Named(controls, picks[tapsHere]);
    }
    if (window == "RdmEncounterPanel") {
        if (const Control* ok = Named(controls, "btn_ok")) return ok;
        return Named(controls, "btn_acceptNormally");
    }
    // The same panel serves other questions too, so the rule applies only while this text is seen.
    // Other hints fall through.
    if (window == "ToggleHintPanel" && Player::Sees("是否写下一章")) {
        return Named(controls, WantsToWrite() ? "btn_ok" : "btn_cancel");
    }
    if (window == "RentPayAskPanel") return Named(controls, "btn_dayPay");
    // A video is sat through only to keep the game when broke.
    if (window == "VideoCard") {
        // The flag is set if the writer came from the window that asks for help, and null then
        // lets the video play on.
        if (askedToWatch) return nullptr;
        // Remembers the button that led to this video, so the search for a gold button below won't
        // choose it again.
        videoButtons.insert(lastTap);
        return Named(controls, "btn_skipVideo");
    }
    // Windows answered further up return before this line and leave the flag as it was.
    askedToWatch = window == "EventAsk";
    if (window == "ShouruTJ") return Named(controls, BookHasHadItsDay() ? "btn_finish" : "Close");
    // First a random name, then the confirmation; confirming is repeated for as long as the window
    // stays.
    if (window == "NewBookPreparePanel") {
        return Named(controls, tapsHere == 0 ? "btn_rdmBookName" : "btn_confirmUpload");
    }
    // A site that turns the book down: the one below.
    if (window == "UploadEvent") return Named(controls, tapsHere % 2 == 0 ? "UploadTo" : "LastNet1");
    // Awards are claimed before a new task is taken. With neither button there, the window is left
    // by the general choice.
    if (window == "NewComerTaskPanel") {
        if (const Control* claim = Named(controls, "btn_getAward")) return claim;
        if (const Control* go = Named(controls, "btn_go")) {
            // Marks the coming activity window as opened by a task, so that Activity keeps the tab
            // it finds.
            errand = Errand::task;
            activityStarted = false;
            return go;
        }
    }
    // Prefers the last gold button in the window, passing over those known to lead to a video, and
    // settles for a way out.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        if (control->node.String("shownTone") == "gold" && !videoButtons.contains(control->path)) return &*control;
    }
    return WayOut(controls);
}

// The errand's tab, the last activity open to the writer, then start; once started, or refused, the errand is over.
const Control* Writer::Activity(const Controls& controls) {
    // Without an errand for this window, or with its activity already started, what remains is to
    // close it.
    if (errand == Errand::none || errand == Errand::letters || activityStarted) return WayOut(controls);
    // A task leads to its own tab.
    if (tapsHere == 0 && errand != Errand::task) {
        // Indexed by the errand's value, so the names must stay in the order of the Errand
        // enumeration: inspiration, money, study.
        constexpr const char* tabs[] = {"", "btn_light", "btn_job", "btn_study"};
        return Named(controls, tabs[static_cast<int>(errand)]);
    }
    // Move 0 picks the tab, move 1 the activity and move 2 the start. A task has no tab to pick
    // and chooses the activity on move 0 already.
    if (tapsHere <= 1) {
        const auto last = std::ranges::find_if(controls | std::views::reverse, [](const Control& control) {
            const Node parent = control.node.Parent();
            return control.node.Name() == "btn" && parent && parent.Name() == "Jobtoggle";
        });
        // A tab without any activity falls through to the start button in the same move.
        if (last != controls.rend()) return &*last;
    }
    // Set whether or not the start succeeds, so a refused activity isn't tried over and over; the
    // next move leaves the window.
    activityStarted = true;
    return Named(controls, "btn_start");
}

// As much inspiration as the writer can afford, short of the most.
const Control* Writer::Inspiration(const Controls& controls) {
    // The first move picks a level and the later ones confirm it.
    if (tapsHere > 0) return Named(controls, "btn_confirm");
    const double need = LightLevel::ChapterNeed();
    for (const LightChooseType type : {LightChooseType::Positive, LightChooseType::Middle, LightChooseType::Cautious}) {
        // The levels are tried in the listed order, and the first one that can be paid is taken:
        // if Positive costs 30, Middle 20 and the writer has 25, the choice is Middle.
        if (LightLevel::Of(type)->Cost(need) > Role::Light()) continue;
        if (const Control* row = Named(controls, fmt::format("level{}/btn", static_cast<int>(type)))) return row;
    }
    // No level can be paid or found, so the window's present choice is confirmed.
    return Named(controls, "btn_confirm");
}

// The mailbox, and in it an unread letter.
const Control* Writer::Phone(const Controls& controls) {
    // Opened for another reason, the phone is simply closed.
    if (errand != Errand::letters) return WayOut(controls);
    for (const Control& control : controls) {
        const Node row = control.node.Parent();
        if (control.node.Name() != "btn" || !row || !row.Name().starts_with("LetterLong")) continue;
        // A letter counts as unread while its red point is active; the first such row in the list
        // is opened.
        if (const Node unread = row.Search("obj_redPoint"); unread && unread.IsActiveInScene()) return &control;
    }
    // With no unread letter in sight, the first move opens the mailbox; on later moves that means
    // there is nothing left to read.
    return tapsHere == 0 ? Named(controls, "btn_mail") : WayOut(controls);
}

// Of the themes the writer holds and every type, the pair with the most stars.
const Control* Writer::ChooseBook(const Controls& controls) {
    // The window is still open: too little inspiration, so the writer goes out first.
    if (tapsHere > 0) return Named(controls, "btn_close");
    // Sorts the controls by the name of their parent, since the tap goes to a control inside the
    // type or theme entry.
    std::vector<Node> types;
    std::vector<Node> themes;
    for (const Control& control : controls) {
        const Node parent = control.node.Parent();
        if (!parent) continue;
        if (parent.Name().starts_with("type")) types.push_back(control.node);
        // A theme at level 0 is one the writer lacks.
        if (parent.Name().starts_with("theme") && Text(parent.Search("txt_lv")).Get() != "lv.0") {
            themes.push_back(control.node);
        }
    }
    // The grid shows the rating of the pair now selected, so its number of children is the number
    // of stars.
    const Node stars = Scene::Find("Event2").Find("CreatNew(Clone)").Search("grid_star");
    std::pair<Node, Node> best;
    // Below zero, so that the first pair is accepted even if it has no stars.
    int mostStars = -1;
    for (const Node theme : themes) {
        // Tries all pairs by really tapping them, within a single move: 3 themes and 4 types take
        // 3 + 12 = 15 taps.
        Player::Tap(theme);
        for (const Node type : types) {
            Player::Tap(type);
            // A tie doesn't replace the best pair, so the earliest of equals is kept.
            if (stars.ChildCount() <= mostStars) continue;
            mostStars = stars.ChildCount();
            best = {type, theme};
        }
    }
    // After the trials the last pair is still selected, so the best one has to be tapped again.
    // Without a theme or a type there is no pair, and this is skipped.
    if (best.first) {
        Player::Tap(best.second);
        Player::Tap(best.first);
    }
    return Named(controls, "btn_create");
}
