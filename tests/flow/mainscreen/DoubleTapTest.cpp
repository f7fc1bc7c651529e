#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/DataTable.h"
#include "engine/Engine.h"
#include "engine/device/Probe.h"
#include "flow/tutorial/NewGuideCanvas.h"
#include "flow/tutorial/NewGuideManager.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"
#include "records/RoleDataModel.h"
#include "shell/panels/PanelMgr.h"

namespace {

namespace Probe = engine::Probe;
using Windows = std::map<std::string, int>;

// The windows on screen, by path, each with how many stand there under that path: what the layers hold, and the side
// menu, which opens inside the main screen. The main screen's own pages are not windows.
Windows OpenWindows() {
    Windows open;
    for (const char* canvas : {"Canvas", "TopCanvas"}) {
        for (const Node layer : Scene::Find(canvas).Children()) {
            if (!layer.IsActive() || std::set<std::string>{"Scenery", "UI", "UI2"}.contains(layer.Name())) continue;
            for (const Node window : layer.Children()) {
                if (window.IsActive()) ++open[window.Path()];
            }
        }
    }
    if (Scene::Find("Canvas/UI/MenuePanel/btn_emptyClose").IsActive()) ++open["the side menu"];
    return open;
}

// Those that were not open before, or are open more often.
Windows Opened(const Windows& before) {
    Windows opened;
    for (const auto& [path, count] : OpenWindows()) {
        const auto was = before.find(path);
        if (was == before.end() || was->second != count) opened[path] = count;
    }
    return opened;
}

std::vector<std::string> ControlPaths() {
    std::vector<std::string> paths;
    for (const Probe::Control& control : Probe::Controls()) paths.push_back(control.path);
    return paths;
}

std::string LastName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Closes what opened by its way out, the frontmost first, letting a toast fade by itself; false when the screen is
// not back to `before` within some seconds.
bool CloseAllBut(const Windows& before) {
    static const std::set<std::string> waysOut = {"btn_close", "btn_Close", "Close",  "btn_emptyClose",
                                                  "btn_back",  "CloseAdd",  "btn_ok", "btn_cancel"};
    for (int attempt = 0; attempt < 16 && OpenWindows() != before; ++attempt) {
        std::string way;
        for (const std::string& path : ControlPaths()) {
            if (waysOut.contains(LastName(path))) way = path;
        }
        way.empty() ? Player::Wait(0.5F) : Player::Tap(way);
    }
    return OpenWindows() == before;
}

// Taps with the finger down for a frame, and clicks whose press and release come within one.
constexpr Player::Press presses[] = {Player::Press::forAFrame, Player::Press::withinAFrame};

std::string Named(Player::Press press) {
    return press == Player::Press::forAFrame ? "taps" : "clicks";
}

// A double tap on each control of the main screen does what one tap does, however quick: the same windows open, none
// of them twice, something on top can be tapped, and once they are closed the main screen takes taps again. So do
// quick clicks, one or two.
void DoubleTapEachControl(const std::set<std::string>& leftOut = {}) {
    Player::Wait(1);
    PanelMgr::Instance().AddBlockTimeFlowCount();  // The clock stands, so that no rent day or night comes between.
    const Windows before = OpenWindows();
    for (const std::string& path : ControlPaths()) {
        // A control of a page that an earlier tap turned is not there to tap.
        if (leftOut.contains(LastName(path)) || !Player::CanTap(path)) continue;
        SCOPED_TRACE(path);
        Player::Tap(path);
        Player::Wait(1);
        const Windows once = Opened(before);
        ASSERT_TRUE(CloseAllBut(before)) << "after one tap:\n" << Player::Dump();
        if (!Player::CanTap(path)) continue;  // It put its page away.

        Player::Tap(path, Player::Press::withinAFrame);
        Player::Wait(1);
        EXPECT_EQ(Opened(before), once) << "a quick click";
        ASSERT_TRUE(CloseAllBut(before)) << "after a quick click:\n" << Player::Dump();
        // The second half in the same frame, in the next, and while a window still opens.
        for (const Player::Press press : presses) {
            SCOPED_TRACE(Named(press));
            for (const float gap : {0.0F, Player::frameSeconds, 0.2F}) {
                SCOPED_TRACE(gap);
                Player::DoubleTap(path, gap, press);
                Player::Wait(1);
                EXPECT_EQ(Opened(before), once);
                EXPECT_FALSE(Probe::Controls().empty()) << "nothing can be tapped";
                ASSERT_TRUE(CloseAllBut(before)) << "after a double tap:\n" << Player::Dump();
                ASSERT_TRUE(Player::CanTap(path)) << Player::Dump();
            }
        }
    }
}

TEST(DoubleTap, OnEachControlOfTheMainScreenDoesWhatOneTapDoes) {
    Setups::StartRole();
    DoubleTapEachControl();
}

TEST(DoubleTap, OnEachControlOfTheMainScreenDuringASerialDoesWhatOneTapDoes) {
    Setups::StartSerial();
    // The next chapter's strategy is a choice without a way out; the tutorial double-taps its button.
    DoubleTapEachControl({"btn_Draft"});
}

std::set<int> FinishedSteps() {
    std::set<int> ids;
    const auto& progress = RoleDataModel::Instance().GetRoleInfo().newguidedata();
    for (int i = 0; i < progress.idlist_size() && i < progress.accomplishstatus_size(); ++i) {
        if (progress.accomplishstatus(i) == 2) ids.insert(progress.idlist(i));
    }
    return ids;
}

// The first book by the finger, with every control it points at tapped twice in a row, or clicked once or twice so
// quickly that each press and release come within one frame: no window opens twice, something can always be tapped,
// and the tutorial goes on to the end of the first book as it does by single taps.
void PlayTheFirstBookByTheFinger(const std::function<void(Node)>& touch) {
    Scene::Load("Start");
    for (const char* steps : {"login", "new-game", "create-role"}) {
        Script::RunFile(fmt::format("{}/tests/play/steps/{}.play", INKYEARS_SOURCE_DIR, steps));
    }
    static constexpr int lastStepOfTheFirstBook = 10008;  // Going out for inspiration.
    const auto done = [] { return FinishedSteps().contains(lastStepOfTheFirstBook); };
    int touches = 0;
    for (int still = 0; !done() && still < 600;) {
        const NewGuideCanvas* overlay = NewGuideManager::Instance().newGuideCanvas.Get();
        const size_t before = FinishedSteps().size();
        if (overlay && !overlay->TipText().empty()) {
            const Node target = overlay->Target();
            SCOPED_TRACE(target ? target.Path() : overlay->TipText());
            touch(target);
            ++touches;
            Player::Wait(1);
            for (const auto& [path, count] : OpenWindows()) EXPECT_EQ(count, 1) << path;
            EXPECT_FALSE(Probe::Controls().empty()) << "nothing can be tapped";
        } else if (Player::CanTap("NpcDialog/btn_next")) {
            Player::Tap("NpcDialog/btn_next");
        } else if (Player::CanTap("LightCost(Clone)/Image/btn_confirm")) {
            Player::Tap("LightCost(Clone)/Image/btn_confirm");
        } else if (Player::CanTap("TipsPanel/btn_emptyClose")) {
            Player::Tap("TipsPanel/btn_emptyClose");  // The tooltip of the strength bar.
        } else {
            Player::Wait(0.1F);
        }
        still = FinishedSteps().size() == before ? still + 1 : 0;
    }
    EXPECT_TRUE(done()) << "the tutorial stood still at\n" << Player::Dump();
    EXPECT_GE(touches, 15) << "the first book points at some twenty controls";
}

TEST(DoubleTap, OnEachControlTheTutorialPointsAtGoesOnByOneStep) {
    PlayTheFirstBookByTheFinger([](Node target) { target ? Player::DoubleTap(target) : Player::DoubleTapAt({0, 0}); });
}

TEST(DoubleTap, ByQuickClicksOnEachControlTheTutorialPointsAtGoesOnByOneStep) {
    constexpr Player::Press quick = Player::Press::withinAFrame;
    PlayTheFirstBookByTheFinger([](Node target) {
        target ? Player::DoubleTap(target, Player::frameSeconds, quick)
               : Player::DoubleTapAt({0, 0}, Player::frameSeconds, quick);
    });
}

TEST(QuickClicks, OnEachControlTheTutorialPointsAtGoOnByOneStep) {
    PlayTheFirstBookByTheFinger([](Node target) {
        target ? Player::Tap(target, Player::Press::withinAFrame) : Player::TapAt({0, 0}, Player::Press::withinAFrame);
    });
}

// Presses in a row on a control that stays count each, however quick, as slow taps do, by taps or by clicks within
// a frame: the arrows that page through the titles, and the clock's speed, which goes round X1, X2 and X4.
TEST(QuickTaps, OnAPagerOrAStepperEachCount) {
    Setups::StartRole();
    PanelMgr::Instance().AddBlockTimeFlowCount();
    const auto& titles = DataTable::RoleTitleList();
    const auto shownTitle = [] { return Text(Scene::Find("txt_label")).Get(); };
    const auto speed = [] { return Text(Scene::Find("txtmesh_timeSpeed")).Get(); };
    ASSERT_EQ(speed(), "X1");
    for (const Player::Press press : presses) {
        SCOPED_TRACE(Named(press));
        for (const float apart : {0.1F, 0.15F, 0.4F}) {
            SCOPED_TRACE(apart);
            Player::Tap("btn_headIcon", press);
            ASSERT_EQ(shownTitle(), titles.at(0).title);
            Player::Taps("btn_right", 3, apart, press);
            EXPECT_EQ(shownTitle(), titles.at(3).title);
            Player::Taps("btn_left", 2, apart, press);
            EXPECT_EQ(shownTitle(), titles.at(1).title);
            Player::Tap("btn_emptyClose", press);

            Player::Taps("btn_timeSpeed", 2, apart, press);
            EXPECT_EQ(speed(), "X4");
            Player::Taps("btn_timeSpeed", 1, apart, press);
            EXPECT_EQ(speed(), "X1");
        }
    }
}

}  // namespace
