#include "playtest/Career.h"

#include <chrono>
#include <deque>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/device/Probe.h"
#include "engine/widgets/Text.h"
#include "flow/clock/Main.h"
#include "flow/saves/ArchiveMgr.h"
#include "flow/saves/SlotFolder.h"
#include "flow/saves/StateJson.h"
#include "flow/tutorial/NewGuideCanvas.h"
#include "home/payments/Instalment.h"
#include "home/state/HouseManage.h"
#include "playtest/Player.h"
#include "playtest/career/Eyes.h"
#include "records/RecordEnums.h"
#include "records/RoleDataModel.h"
#include "rules/creation/RoleCreat.h"
#include "rules/manager/RoleManager.h"
#include "rules/role/Role.h"
#include "shell/util/CommonUtil.h"
#include "shell/util/PathConstant.h"
#include "writing/drafting/TheCreating.h"
#include "writing/inspiration/LightLevel.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/sites/BookNet.h"

namespace Probe = engine::Probe;

namespace Career {
namespace {

constexpr size_t fiveYears = 5;
// How often the bot looks at a screen that leaves it nothing to do; looking costs far more than a step.
constexpr float glanceSeconds = 1;
constexpr float stepSeconds = 0.25F;
constexpr float undisturbedSeconds = 4;
constexpr float pauseAfterTouch = 0.3F;
constexpr const char* lockedLevel = "lv.0";
constexpr float fastestHour = 0.5F;  // Real seconds a game hour takes at the top speed.
// Game time that may stand still, with nothing the bot knows how to tap, before the run counts as stuck: since the
// screen last moved on (a bid, a call, a page), and at most while it keeps moving on, as a long auction does.
constexpr double patienceSeconds = 90;
constexpr double movingPatienceSeconds = 900;
// Taps in a row without a game hour passing before the bot counts itself as going round in circles.
constexpr int tapsWithoutAnHour = 400;
constexpr size_t tapsRemembered = 30;
constexpr int sameTapsAtMost = 3;
constexpr const char* firstName = "墨小白";
constexpr int restedEnergy = 50;
constexpr int lightLowCareful = 80;
constexpr int lightLowCasual = 30;
constexpr int outingsADay = 4;
constexpr int newcomersDays = 60;
constexpr std::int64_t moneyLow = 300;
constexpr int newBookLight = 60;  // Inspiration that a new book costs, with some to spare.
constexpr std::int64_t studyMoney = 2000;
constexpr int casualStudyDays = 30;
constexpr int longestBook = 400;
constexpr double saturatedShare = 0.95;
constexpr int chaptersWithoutNews = 10;
constexpr int casualShortest = 60;
constexpr int casualSpread = 140;
// A careful writer looks into the shop now and then, with money kept back for rent and a month's living.
constexpr std::int64_t moneyKeptBack = 5000;
constexpr std::int64_t monthsOfRentKept = 2;
constexpr double secondsPerDay = 24 * 60 * 60;
constexpr const char* bankruptText = "很遗憾你破产了";
constexpr std::int64_t shoppingMoney = 8000;
constexpr int shoppingDays = 45;

int GameDay() {
    const int age = Role::S ? Role::S->Age : Role::startingAge;
    return (age - Role::startingAge) * Main::monthsPerYear * Main::daysPerMonth +
           (Main::Moon - 1) * Main::daysPerMonth + Main::Day;
}

int GameMonth() {
    return (GameDay() - 1) / Main::daysPerMonth;
}

class Bot {
public:
    explicit Bot(const Options& options) : options(options), dice(options.seed), started(Clock::now()) {}

    void Run() {
        try {
            if (!options.resume) {
                Login();
                CreateRole();
            }
            StartYear();
            while (!Over() && !broke) {
                if (StoppedEarly()) return;
                Move();
            }
            Finish();
        } catch (const Player::Failure& failure) {
            throw Player::Failure(fmt::format("on day {}: {}\nthe last taps were:\n  {}", GameDay(), failure.what(),
                                              fmt::join(trail, "\n  ")));
        }
        fmt::print("{}\n", Result().dump());
    }

private:
    using Clock = std::chrono::steady_clock;

    // ---- The way in ----

    // A data folder that has seen a career already holds its account, and its title offers to continue: the new
    // career begins in the first empty slot of the list instead, as a player would take it.
    void Login() {
        Scene::Load("Start");
        Player::WaitUntil([] { return Player::Sees("作者报到") || Player::Sees("继续游戏"); }, "the title");
        Player::Wait(0.5F);
        if (Player::Sees("继续游戏")) {
            const std::optional<int> slot = ArchiveMgr::S->FirstFreeSlot();
            if (!slot) throw Player::Failure("no slot is free for a new career");
            TapNamed("btn_manageSave");
            Player::Until("空存档");
            TapNamed(fmt::format("Content/{}", *slot));
            Player::Until("确定在该位置开新档");
            TapNamed("确定");
        } else {
            TapNamed("btn_login");
            Player::Until("开始游戏");
            Player::Wait(2);
            TapNamed("开始游戏");
        }
        Player::WaitUntil([] { return Player::Sees("跳过") || Player::Sees("创建角色"); }, "the comic");
        if (Player::Sees("跳过")) TapNamed("跳过");
        Player::Until("创建角色");
        Player::Wait(1);
    }

    void CreateRole() {
        Glance("RoleCreat");
        if (options.gender == 1) TapNamed("btn_female");  // The male writer stands chosen; a second tap unchooses.
        for (int times = 0; times < options.difficulty; ++times) TapNamed("btn_difficulty");
        // A difficulty opens only once a career on the one before has ended well.
        if (RoleCreat::curDifficulty != options.difficulty) {
            throw Player::Failure(fmt::format("difficulty {} is still locked in this data folder", options.difficulty));
        }
        TapNamed("Pname");
        Player::Type(firstName);
        TapNamed("btn_create");
        Player::WaitUntil([] { return RoleDataModel::Instance().InitOk; }, "the new role");
    }

    // ---- The loop ----

    bool Over() const {
        return RoleDataModel::Instance().InitOk &&
               RoleDataModel::Instance().GetRoleInfo().summarydata().fiveyearsummaryfinished();
    }

    bool StoppedEarly() const { return GameDay() > options.lastDay || (options.until && options.until()); }

    void Move() {
        NoteMilestones();
        NoteMonth();
        NoteDay();
        if (HourCount() != stillHour) still.reset();
        NoteHours();
        stillHour = HourCount();
        // Reading the screen costs far more than a game hour, so a writer at work is left alone.
        if (AtWorkUndisturbed()) return PassTime(undisturbedSeconds, fastestHour);
        ++looks;
        Eyes::Screen screen = Eyes::Look();
        if (FollowTutorial(screen)) return;
        if (screen.dialog == "VideoCard") return SitThroughVideo();
        if (screen.dialog == "CreatNew") return ChooseBook();
        if (!screen.dialog.empty()) return HandleDialog(screen);
        if (Main::TimeFlow) {
            HandleMainScreen(screen);
            return;
        }
        WaitOut(screen);
    }

    // Time stands still with nothing but the main screen to tap: an event scene plays, or the game is stuck.
    void WaitOut(const Eyes::Screen& screen) {
        FailWhenStuck("time stopped with nothing to tap");
        if (HandleMainScreen(screen, true)) return;
        PassTime(glanceSeconds);
    }

    void HandleDialog(const Eyes::Screen& screen) {
        if (trace && screensSeen.insert("trace " + screen.dialog).second) {
            fmt::print(stderr, "{}\n", Player::Dump());
        }
        Glance(screen.dialog);
        tapsHere = screen.dialog == lastWindow ? tapsHere + 1 : 0;
        lastWindow = screen.dialog;
        // An activity under way ends its errand, a money job's too, whose window stays open for another.
        if (screen.dialog == "Working") errand = Eyes::Errand::none;
        Eyes::Choice choice = Decide(screen);
        // A button that keeps being refused: leave the window instead. Pages of talk take the same button.
        const bool repeated = choice.control && choice.control->path == lastPath;
        sameTaps = repeated ? sameTaps + 1 : 0;
        // Broke, the help is asked for again and again: the other button gives the career up.
        takingHelp = screen.dialog == "EventAsk" && Player::Sees(bankruptText);
        if (repeated && screen.dialog != "NpcDialog" && !takingHelp && sameTaps >= sameTapsAtMost) {
            Eyes::Choice other = Eyes::LeaveDialog(screen, Plan(), lastPath);
            // The only button of a scene that plays on takes its tap once the scene is ready for it.
            if (!other.control) WaitInDialog(screen);
            if (other.control) choice = other;
        }
        // A window that only plays (an activity under way, say) is waited out.
        if (!choice.control) return WaitInDialog(screen);
        lastPath = choice.control->path;
        if (screen.dialog == "NewComerTaskPanel" && Eyes::NameOf(*choice.control) == "btn_go") {
            errand = Eyes::Errand::task;
        }
        Tap(*choice.control);
        if (choice.isVideo) AwaitVideo(choice.control->path);
        // Once an activity has begun, or its start been refused, the errand is over. A video that shows none (the
        // day's allowance of the device is spent, say) leaves the plain start to be tapped.
        const bool videoRefused = choice.isVideo && refusedVideos.contains(choice.control->path);
        if (screen.dialog == "LAS" && tapsHere >= 2 && !videoRefused) errand = Eyes::Errand::none;
        const bool leaving =
            Eyes::NameOf(*choice.control) == "btn_close" || Eyes::NameOf(*choice.control) == "btn_emptyClose";
        if ((screen.dialog == "CellPhonePanel" || screen.dialog == "BuyWin") && leaving) errand = Eyes::Errand::none;
        if (screen.dialog == "FurnitureBuyHintPanel" || screen.dialog == "SingleHouseBuyView")
            errand = Eyes::Errand::none;
    }

    bool AtWorkUndisturbed() {
        if (!Main::TimeFlow || !TheUpdatingBook::Uploading || BookHasHadItsDay()) return false;
        if (!TheUpdatingBook::UpWriting && Role::Enegy() >= Eyes::EnergyToWriteOn(options.style == Style::careful)) {
            return false;
        }
        if (RoleDataModel::Instance().GetRoleInfo().timedata().gametimescale() > fastestHour) return false;
        return ErrandDue() == Eyes::Errand::none;
    }

    // A careful writer keeps inspiration up with outings, studies while money lasts and takes a job when it runs
    // out; a casual one only does what it must, and studies now and then. Each errand once a day at most.
    bool StartErrand(const Eyes::Screen& screen) {
        if (TheCreating::Drafting) return false;
        const char* button = nullptr;
        const Eyes::Errand due = ErrandDue();
        if (due == Eyes::Errand::none) return false;
        errand = due;
        constexpr const char* buttons[] = {"",           "btn_AddlightIcon",       "btn_AddmoneyIcon",
                                           "btn_active", "btn_openCellPhonePanel", "btn_buy"};
        button = buttons[static_cast<int>(due)];
        if (due == Eyes::Errand::inspiration) {
            outingsToday = outingDay == GameDay() ? outingsToday + 1 : 1;
            outingDay = GameDay();
        } else {
            errandDay = GameDay();
        }
        if (due == Eyes::Errand::shop) lastShopDay = GameDay();
        const auto control = Eyes::Find(screen.controls, button);
        if (!control) return false;
        Tap(*control);
        return true;
    }

    // An offer whose letter lies unsigned in the mailbox.
    static bool LetterAwaits() {
        const TheUpdateingBookItem* book = TheUpdatingBook::Running();
        if (!book) return false;
        const int signs[] = {book->Sign1, book->Sign2, book->Sign3, book->Sign4, book->Sign5};
        return std::ranges::find(signs, SignStage::kOffered) != std::end(signs);
    }

    // The inspiration a writer likes to have in hand: a few chapters' worth when careful, one when casual.
    int LightWanted() const {
        const bool careful = options.style == Style::careful;
        const int chapter = TheUpdatingBook::Running() ? static_cast<int>(LightLevel::ChapterNeed()) : 0;
        return std::max(careful ? lightLowCareful : lightLowCasual, (careful ? 3 : 1) * chapter);
    }

    bool IsDue(Eyes::Errand errand) const {
        const bool careful = options.style == Style::careful;
        const bool rested = Role::Enegy() >= restedEnergy;
        const bool betweenBooks = !TheUpdatingBook::Uploading;
        switch (errand) {
            case Eyes::Errand::letters:
                return LetterAwaits();
            case Eyes::Errand::money:
                return Main::Money() < moneyLow;
            case Eyes::Errand::shop:
                return careful && Main::Money() > shoppingMoney && GameDay() - lastShopDay >= shoppingDays;
            case Eyes::Errand::inspiration:
                return betweenBooks ? Role::Light() < newBookLight : rested && Role::Light() < LightWanted();
            case Eyes::Errand::study:
                return !betweenBooks && rested && Main::Money() > studyMoney + MoneyKeptBack() && LessonWithinReach() &&
                       (careful || GameDay() % casualStudyDays == 0);
            default:
                return false;
        }
    }

    // Each errand once a day at most, but for outings, which are repeated while inspiration is short.
    bool MayRun(Eyes::Errand errand) const {
        if (errand == Eyes::Errand::inspiration) return outingDay != GameDay() || outingsToday < outingsADay;
        return errandDay != GameDay();
    }

    Eyes::Errand ErrandDue() const {
        using enum Eyes::Errand;
        // A lesson comes before topping up inspiration, unless the next chapters would go thin without it.
        for (const Eyes::Errand errand : {letters, money, shop}) {
            if (IsDue(errand) && MayRun(errand)) return errand;
        }
        const bool urgent = !TheUpdatingBook::Uploading || Role::Light() < LightWanted() / 2;
        if (urgent && IsDue(inspiration) && MayRun(inspiration)) return inspiration;
        for (const Eyes::Errand errand : {study, inspiration}) {
            if (IsDue(errand) && MayRun(errand)) return errand;
        }
        return none;
    }

    void WaitInDialog(const Eyes::Screen& screen) {
        FailWhenStuck("nothing to tap in " + screen.dialog);
        if (screen.dialog == "Working") return AwaitActivity();
        PassTime(glanceSeconds);
    }

    // A video button that shows none (the day's allowance is spent, say) is not tried again that day.
    void AwaitVideo(const std::string& path) {
        PassTime(0.5F);
        if (Scene::Find("VideoCard")) {
            if (takingHelp) helpRefusals = 0;
            return;
        }
        // Broke, and the device has no video left today: the writer comes back tomorrow rather than give up.
        // Refused again the next day, the help will not come: the career ends here, short of its five years.
        if (takingHelp) {
            if (++helpRefusals > 1) {
                broke = true;
                Reach("bankrupt");
                return;
            }
            engine::WallClock::Advance(secondsPerDay);
            return;
        }
        refusedVideos.insert(path);
    }

    // Money that neither lessons nor the shop may touch: the payments that can fall due in a month, a loan's
    // instalment beside the rent, and as much again to live on while no income comes in; never less than a
    // month's living.
    static std::int64_t MoneyKeptBack() {
        const auto rent = static_cast<std::int64_t>(Main::GetRentPayNum(RentPayType::Moon));
        std::int64_t instalment = 0;
        if (RoleManager::Instance().CheckIfIsRepayingTheHouseLoan()) {
            instalment = Instalment::Of(RoleDataModel::Instance().GetRoleInfo().housedata().loanhousedata(), 1).Total();
        }
        return std::max(moneyKeptBack, monthsOfRentKept * (rent + instalment));
    }

    // Some lesson costs no more than the money to spare.
    static bool LessonWithinReach() {
        const std::optional<std::int64_t> cheapest = Eyes::CheapestLesson();
        return cheapest && *cheapest <= Main::Money() - MoneyKeptBack();
    }

    // Answers whether it tapped something.
    bool HandleMainScreen(const Eyes::Screen& screen, bool timeStopped = false) {
        if (!timeStopped) still.reset();
        lastWindow.clear();
        if (!timeStopped && RoleDataModel::Instance().GetRoleInfo().timedata().gametimescale() > fastestHour) {
            Tap(*Eyes::Find(screen.controls, "btn_timeSpeed"));
            return true;
        }
        if (!timeStopped && BackToTheUsualHours(screen)) return true;
        if (!timeStopped && LookAtTheNewcomersTasks(screen)) return true;
        if (!timeStopped && StartErrand(screen)) return true;
        const Eyes::Choice choice = Eyes::OnMainScreen(screen, Plan());
        if (choice.control) {
            Tap(*choice.control);
            return true;
        }
        if (!timeStopped) PassTime(glanceSeconds);
        return false;
    }

    // Frames as long as a game hour at the top speed pass an hour each, as shorter ones would, in fewer steps.
    static void PassTime(float seconds, float frame = stepSeconds) {
        for (float passed = 0; passed < seconds; passed += frame) Player::Step(frame);
    }

    // The hard schedule is tried when a task asks for it, and left again once the tutorial is done with it: long days
    // tire the writer more than they bring.
    bool BackToTheUsualHours(const Eyes::Screen& screen) {
        const auto workType = static_cast<WorkType>(RoleDataModel::Instance().GetRoleInfo().timedata().worktype());
        if (workType == WorkType::Common || Scene::Find("NewGuideCanvas(Clone)")) return false;
        const auto usual = Eyes::Find(screen.controls, "btn_commonWork");
        if (!usual) return false;
        Tap(*usual);
        return true;
    }

    // The newcomer's tasks are looked at once a day in the first months, when they teach the game.
    bool LookAtTheNewcomersTasks(const Eyes::Screen& screen) {
        if (taskDay == GameDay() || GameDay() > newcomersDays) return false;
        taskDay = GameDay();
        const auto tasks = Eyes::Find(screen.controls, "btn_newComerTask");
        if (!tasks) return false;
        Tap(*tasks);
        return true;
    }

    // The tutorial's finger stands on what it wants tapped, and time waits for it.
    bool FollowTutorial(const Eyes::Screen& screen) {
        const Node canvas = Scene::Find("NewGuideCanvas(Clone)");
        const NewGuideCanvas* guide = canvas ? canvas.Get<NewGuideCanvas>() : nullptr;
        if (!guide) return false;
        // The tip and its finger come up a moment after the overlay: a tap before then would pass the step by.
        if (guide->TipText().empty()) {
            Player::Step();
            return true;
        }
        if (!guide->Target() || !guide->Target().IsActiveInScene()) return false;
        const auto target = std::ranges::find_if(
            screen.controls, [&](const Probe::Control& control) { return control.node == guide->Target(); });
        if (target == screen.controls.end()) return false;
        Glance("tutorial");
        Tap(*target);
        return true;
    }

    // ---- A new book ----

    // The type and theme: a careful writer tries each pair and takes the one that suits best, a casual one any.
    void ChooseBook() {
        const Node window = Scene::Find("Event2").Find("CreatNew(Clone)");
        const std::vector<Probe::Control> controls = Probe::Controls();
        const std::vector<Probe::Control> types = ControlsNamed(controls, "type");
        // A theme at level 0 is locked: the writer lacks its card.
        std::vector<Probe::Control> themes = ControlsNamed(controls, "theme");
        std::erase_if(themes, [](const Probe::Control& theme) {
            return Text(theme.node.Parent().Search("txt_lv")).Get() == lockedLevel;
        });
        if (!window || types.empty() || themes.empty()) throw Player::Failure("the new-book window lacks its choices");
        if (options.style == Style::casual) {
            Tap(types[dice() % types.size()]);
            Tap(themes[dice() % themes.size()]);
            return Create();
        }
        const Node stars = window.Search("grid_star");
        const Text themeName = window.Search("txt_theme");
        std::set<std::string> themesTried;
        std::pair<int, int> best{0, 0};
        int mostStars = -1;
        for (size_t theme = 0; theme < themes.size(); ++theme) {
            Tap(themes[theme]);
            // A locked theme stays unchosen, and the one before it is still shown.
            if (!themesTried.insert(Text(themeName).Get()).second) continue;
            for (size_t type = 0; type < types.size(); ++type) {
                Tap(types[type]);
                if (stars.ChildCount() <= mostStars) continue;
                mostStars = stars.ChildCount();
                best = {static_cast<int>(type), static_cast<int>(theme)};
            }
        }
        Tap(themes[best.second]);
        Tap(types[best.first]);
        Create();
    }

    // A refused start (too little inspiration, say) leaves the chooser open, to be closed for now.
    void Create() {
        TapNamed("btn_create");
        if (Scene::Find("Event2").Find("CreatNew(Clone)")) TapNamed("btn_close");
    }

    // The choices of a chooser, "type0", "type1" …, each tapped through its picture.
    static std::vector<Probe::Control> ControlsNamed(const std::vector<Probe::Control>& controls,
                                                     const std::string& stem) {
        std::vector<Probe::Control> found;
        for (const Probe::Control& control : controls) {
            const Node parent = control.node.Parent();
            if (!parent || !parent.Name().starts_with(stem)) continue;
            if (parent.Name().find_first_not_of("0123456789", stem.size()) != std::string::npos) continue;
            found.push_back(control);
        }
        return found;
    }

    Eyes::Choice Decide(const Eyes::Screen& screen) { return Eyes::InDialog(screen, Plan()); }

    Eyes::Plan Plan() {
        return {.careful = options.style == Style::careful,
                .videosLeft = videosThisMonth < options.videosPerMonth,
                .dice = [this](size_t sides) { return static_cast<size_t>(dice() % sides); },
                .finishBook = BookHasHadItsDay(),
                .errand = errand,
                .tapsHere = tapsHere,
                .refused = &refusedVideos,
                .spendable = Main::Money() - MoneyKeptBack(),
                .outingFirst = options.style == Style::careful && Role::Enegy() >= restedEnergy &&
                               MayRun(Eyes::Errand::inspiration)};
    }

    // A careful writer drops a book that wins no contract, and ends one once its film has run; a casual writer
    // stops when bored.
    bool BookHasHadItsDay() {
        const TheUpdateingBookItem* book = TheUpdatingBook::Running();
        // A book whose end is set is written to it.
        if (!book || book->End != TheUpdateingBookItem::kNoEnd) return false;
        if (options.style == Style::casual) {
            if (casualLength == 0) casualLength = casualShortest + static_cast<int>(dice() % casualSpread);
            return book->Chapter >= casualLength;
        }
        // Chapters by which each step should have come: the contract, the shelf.
        static constexpr std::array<int, 2> patience{40, 150};
        const std::array<int, 5> signs{book->Sign1, book->Sign2, book->Sign3, book->Sign4, book->Sign5};
        for (size_t step = 0; step < patience.size(); ++step) {
            if (book->Chapter >= patience[step] && signs[step] < SignStage::kOffered) return true;
        }
        if (book->Sign5 >= SignStage::kRunEnded || book->Chapter >= longestBook) return true;
        // Once nearly every reader of the site has come, the book wins no more fans: it is ended when no offer is
        // pending, no film is showing and a few chapters have brought nothing new.
        if (signs != lastSigns) {
            lastSigns = signs;
            lastSignChapter = book->Chapter;
        }
        const int siteReaders = BookNet::HigestUser(RoleDataModel::Instance().GetBookData().curnetsettingid());
        const bool saturated = book->Users() >= saturatedShare * siteReaders;
        const bool pending =
            std::ranges::find(signs, SignStage::kOffered) != signs.end() || book->Sign5 == SignStage::kShowing;
        return saturated && !pending && book->Chapter - lastSignChapter >= chaptersWithoutNews;
    }

    // ---- Touching ----

    void TapNamed(const std::string& name) {
        Remember(name);
        Player::Tap(name, options.press);
    }

    void Tap(const Probe::Control& control) {
        Remember(control.path);
        const int hour = HourCount();
        Touch(control);
        tapsSinceAnHour = HourCount() == hour ? tapsSinceAnHour + 1 : 0;
        if (tapsSinceAnHour > tapsWithoutAnHour) throw Player::Failure("going round in circles without time passing");
    }

    // A press and release, and a moment for what opens: the same as Player::Tap, on the bot's coarser steps.
    void Touch(const Probe::Control& control) const {
        // A window may close by itself between a look and a touch (an auction ends, say): the finger finds nothing.
        if (!control.node.IsActiveInScene()) return PassTime(pauseAfterTouch);
        const Probe::Aim aim = Probe::Locate(control);
        if (!aim.position) throw Player::Failure(fmt::format("cannot touch {}: {}", control.path, aim.problem));
        Probe::Press(*aim.position);
        if (options.press == Player::Press::forAFrame) Player::Step();
        Probe::Release(*aim.position);
        PassTime(pauseAfterTouch);
    }

    // The bar of an activity fills by the frame, whatever else comes up meanwhile; then its confirm button shows.
    // Time moves on at least a glance, so that a confirm button shown but out of reach still counts as waiting.
    static void AwaitActivity() {
        const Node working = Scene::Find("Working(Clone)");
        const Node confirm = working ? working.Find("Bconfirm") : Node();
        const double began = Frame::Time();
        Player::WaitUntil([&] { return !confirm || !working.IsActiveInScene() || confirm.IsActiveInScene(); },
                          "the activity's end", patienceSeconds);
        if (Frame::Time() == began) PassTime(glanceSeconds);
    }

    // While time stands still, the screen may still move on: its texts change as a bid, a call or a page comes. The
    // game is stuck when it has not moved on for a while, or has kept time still for much longer while it did.
    void FailWhenStuck(const std::string& what) {
        const double now = Frame::Time();
        std::vector<std::string> texts = Probe::Texts();
        if (!still) {
            still = Stillness{.since = now, .movedAt = now, .texts = std::move(texts)};
        } else if (texts != still->texts) {
            still->movedAt = now;
            still->texts = std::move(texts);
        }
        if (now - still->movedAt > patienceSeconds) {
            throw Player::Failure(fmt::format("{}: {}", what, fmt::join(still->texts, " | ")));
        }
        if (now - still->since > movingPatienceSeconds) {
            throw Player::Failure(fmt::format("{}, {} s without a game hour though the screen kept changing: {}", what,
                                              movingPatienceSeconds, fmt::join(still->texts, " | ")));
        }
    }

    // A video offered after a tap: sat through while the month's allowance lasts, else skipped.
    void SitThroughVideo() {
        Glance("VideoCard");
        if (videosThisMonth >= options.videosPerMonth && !std::exchange(takingHelp, false)) {
            return TapNamed("btn_skipVideo");
        }
        ++videosThisMonth;
        ++videos;
        Remember("a video");
        Player::WaitUntil([] { return !Scene::Find("VideoCard"); }, "the video's end");
    }

    void Remember(const std::string& what) {
        ++taps;
        if (trace) ++tapCounts[what];
        trail.push_back(fmt::format("day {}: {}", GameDay(), what));
        if (trail.size() > tapsRemembered) trail.pop_front();
    }

    static int HourCount() { return GameDay() * Main::hoursPerDay + Main::TimeShow(); }

    // ---- Watching ----

    void NoteMonth() {
        if (GameMonth() == month) return;
        month = GameMonth();
        videosThisMonth = 0;
        // Each year is noted once, however the calendar turns at the new year.
        if (years.size() < static_cast<size_t>(month / Main::monthsPerYear)) NoteYear();
        if (trace) {
            const TheUpdateingBookItem* book = TheUpdatingBook::Running();
            fmt::print(stderr,
                       "month {}: {:.0f} s ({:.0f} s in steps), chapter {}, money {}, light {}, energy {}, videos {}\n",
                       month, std::chrono::duration<double>(Clock::now() - started).count(), Player::StepSeconds(),
                       book ? book->Chapter : -1, Main::Money(), Role::Light(), Role::Enegy(), videos);
            Shoot(fmt::format("month-{}", month));
            fmt::print(stderr, "  looks {} taps {}\n", looks, taps);
            for (const auto& [path, count] : tapCounts) fmt::print(stderr, "    {} {}\n", count, path);
            tapCounts.clear();
        }
    }

    // The curve of a career: where each year ends.
    void NoteYear() {
        const int hours = HourCount() - yearStart.hour;
        stepMs.push_back(hours > 0 ? (Player::StepSeconds() - yearStart.stepSeconds) * 1000 / hours : 0);
        stepMedianMs.push_back(MedianHourMs());
        StartYear();
        int skills = 0;
        for (const int skill : Role::skill) skills += skill;
        years.push_back({{"fans", static_cast<std::int64_t>(Role::Fans)},
                         {"money", Main::Money()},
                         {"skills", skills},
                         {"books", RoleDataModel::Instance().GetBookData().finishbookdatalist_size()}});
    }

    void StartYear() {
        yearStart = {.stepSeconds = Player::StepSeconds(), .hour = HourCount()};
        hourStart = yearStart;
        hourMs.clear();
    }

    // The hours that passed since the last move share the logic that ran meanwhile.
    void NoteHours() {
        const int hours = HourCount() - hourStart.hour;
        if (hours <= 0) return;
        const double each = (Player::StepSeconds() - hourStart.stepSeconds) * 1000 / hours;
        hourMs.insert(hourMs.end(), static_cast<size_t>(hours), each);
        hourStart = {.stepSeconds = Player::StepSeconds(), .hour = HourCount()};
    }

    double MedianHourMs() {
        if (hourMs.empty()) return 0;
        const auto middle = hourMs.begin() + static_cast<std::ptrdiff_t>(hourMs.size() / 2);
        std::nth_element(hourMs.begin(), middle, hourMs.end());
        return *middle;
    }

    void NoteDay() {
        if (GameDay() == day) return;
        day = GameDay();
        refusedVideos.clear();
    }

    void Reach(const std::string& milestone) {
        if (milestones.contains(milestone)) return;
        milestones[milestone] = GameDay();
        Shoot(milestone);
    }

    void NoteMilestones() {
        if (!RoleDataModel::Instance().InitOk) return;
        if (const TheUpdateingBookItem* book = TheUpdatingBook::Running()) {
            static constexpr const char* stages[] = {"contract", "shelf", "print", "TV", "movie"};
            const int signs[] = {book->Sign1, book->Sign2, book->Sign3, book->Sign4, book->Sign5};
            for (size_t i = 0; i < std::size(stages); ++i) {
                if (signs[i] >= SignStage::kSigned) Reach(std::string("first ") + stages[i]);
            }
            if (book->Jiang > 0) Reach("first award");
            const int siteId = RoleDataModel::Instance().GetBookData().curnetsettingid();
            if (const BookNetSetting* site = DataTable::FindNetSetting(siteId)) {
                Reach(fmt::format("site level {}", CommonUtil::ToInt32(site->level)));
            }
        }
        const int finished = RoleDataModel::Instance().GetBookData().finishbookdatalist_size();
        if (finished > 0) Reach("first book finished");
        if (finished != booksFinished) casualLength = 0;
        booksFinished = finished;
        if (HouseManage::S) Reach(fmt::format("house {}", HouseManage::S->HouseLevel));
    }

    void Glance(const std::string& screenKind) {
        if (!screensSeen.insert(screenKind).second) return;
        Shoot(screenKind);
    }

    void Shoot(const std::string& name) {
        if (options.shotsFolder.empty()) return;
        std::string file;
        for (const char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
        Player::Shot(fmt::format("{}/{:02}-{}.png", options.shotsFolder, shots++, file));
    }

    void Finish() {
        if (years.size() < fiveYears) NoteYear();
        Player::Wait(1);
        Shoot("summary");
    }

    static double Rounded(double value, double steps) { return std::round(value * steps) / steps; }

    // What the career left in its slot, as the slot list shows it: the save that the summary makes, or the last one
    // before a career that went broke stopped.
    static ArchiveMsg Saved() {
        const int slot = ArchiveMgr::S->OpenArchiveNum;
        const std::string summary = PathConstant::GetFileSavePathByIndex(slot, SlotFolder::summaryFile);
        try {
            return StateJson::ReadSummary(SlotFolder::ReadFile(summary));
        } catch (const SaveError& error) {
            throw Player::Failure(fmt::format("the career's slot {} cannot be read: {}", slot + 1, error.what()));
        }
    }

    // The money is the saved money, which the slot shows. A career that went broke may have earned or spent since its
    // last save, at 8 o'clock: the money in play then follows it, as `moneyInPlay`.
    nlohmann::ordered_json Result() const {
        const auto& role = RoleDataModel::Instance().GetRoleInfo();
        const auto seconds = std::chrono::duration<double>(Clock::now() - started).count();
        const ArchiveMsg saved = Saved();
        nlohmann::ordered_json result{{"days", GameDay()},
                                      {"books", role.summarydata().booktotalnum()},
                                      {"stars", role.summarydata().totalstarnum()},
                                      {"slot", saved.archiveNum + 1},
                                      {"money", saved.roleMoney}};
        if (saved.roleMoney != Main::Money()) result["moneyInPlay"] = Main::Money();
        result["fans"] = static_cast<std::int64_t>(Role::Fans);
        result["seconds"] = Rounded(seconds, 10);
        result["videos"] = videos;
        result["milestones"] = milestones;
        result["years"] = years;
        result["stepMsYear1"] = Rounded(stepMs.front(), 1000);
        result["stepMsYear5"] = Rounded(stepMs.back(), 1000);
        result["stepMedianMsYear1"] = Rounded(stepMedianMs.front(), 1000);
        result["stepMedianMsYear5"] = Rounded(stepMedianMs.back(), 1000);
        return result;
    }

    Options options;
    const bool trace = std::getenv("CAREER_TRACE") != nullptr;
    std::mt19937_64 dice;
    Clock::time_point started;
    // Time standing still: since when, and when the screen last moved on, with the texts it showed then.
    struct Stillness {
        double since = 0;
        double movedAt = 0;
        std::vector<std::string> texts;
    };
    std::optional<Stillness> still;
    int stillHour = 0;
    int tapsSinceAnHour = 0;
    std::string lastPath;
    int sameTaps = 0;
    int casualLength = 0;
    int looks = 0;
    std::map<std::string, int> tapCounts;
    int taps = 0;
    Eyes::Errand errand = Eyes::Errand::none;
    int errandDay = -1;
    int outingDay = -1;
    int taskDay = -1;
    bool takingHelp = false;
    int helpRefusals = 0;
    bool broke = false;
    std::array<int, 5> lastSigns{};
    int lastSignChapter = 0;
    int outingsToday = 0;
    int lastShopDay = -shoppingDays;
    int booksFinished = 0;
    std::string lastWindow;
    int tapsHere = 0;
    int month = -1;
    int day = -1;
    std::set<std::string> refusedVideos;
    int videosThisMonth = 0;
    int videos = 0;
    int shots = 0;
    std::map<std::string, int> milestones;
    nlohmann::json years = nlohmann::json::array();
    // Real milliseconds of game logic a game hour, looking and touching left out: where the year and the last move
    // began, each hour of the year so far, and for each year the mean and the median.
    struct Mark {
        double stepSeconds = 0;
        int hour = 0;
    };
    Mark yearStart;
    Mark hourStart;
    std::vector<double> hourMs;
    std::vector<double> stepMs;
    std::vector<double> stepMedianMs;
    std::set<std::string> screensSeen;
    std::deque<std::string> trail;
};

}  // namespace

void Play(const Options& options) {
    Bot(options).Run();
}

}  // namespace Career
