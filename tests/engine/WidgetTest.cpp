#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/device/Probe.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Setups.h"

namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    Node dialog = Node::Instantiate("Kit/Samples/Controls");
};

TEST_F(Widgets, AButtonRunsItsListenersInOrderOnlyForAWholeTap) {
    const Button ok = dialog.Require("btn_ok");
    std::string trail;
    ok.OnPointerDown(ok, [&] { trail += "v"; });
    ok.OnPointerUp(ok, [&] { trail += "^"; });
    ok.OnClick(ok, [&] { trail += "1"; });
    ok.OnClick(ok, [&] { trail += "2"; });
    Player::Tap("开始写作");
    Player::Drag("btn_ok", 0, -200);
    ok.SetInteractable(false);
    Player::Tap("btn_ok");
    EXPECT_EQ(trail, "v^12v^");
}

TEST_F(Widgets, AnOverlaySwallowsTapsExceptOnALiftedNode) {
    const Button ok = dialog.Require("btn_ok");
    int clicks = 0;
    ok.OnClick(ok, [&] { ++clicks; });
    dialog.SettleLayout();
    const Vec2 place = ok.WorldPosition();
    Node::Instantiate("Kit/Overlay");
    EXPECT_THROW(Player::Tap("btn_ok"), Player::Failure);

    ok.Lift(Layer::Spotlight);
    Player::Tap("trans_content/btn_ok");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ok.WorldPosition(), place);
    EXPECT_FALSE(Player::CanTap("btn_video"));

    ok.Lower();
    Player::TapAt(place);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ok.WorldPosition(), place);
}

TEST_F(Widgets, ASceneOnItsWayOutTakesNoMoreTaps) {
    const Button ok = dialog.Require("btn_ok");
    dialog.SettleLayout();
    int clicks = 0;
    ok.OnClick(ok, [&] {
        ++clicks;
        Scene::Load("WidgetKit");
    });
    const Vec2 place = ok.WorldPosition();
    for (int taps = 0; taps < 2; ++taps) {
        engine::Probe::Press(place);
        engine::Probe::Release(place);
    }
    Player::Wait(0.1F);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scene::Name(), "WidgetKit");
}

TEST_F(Widgets, AFieldFiltersEachCharacterAndKeepsItsLimit) {
    const Input field = dialog.Require("input");
    std::string ended;
    field.SetFilter(field, [](const std::string&, char32_t character) { return character >= 0x4E00; });
    field.OnEndEdit(field, [&](const std::string& text) { ended = text; });
    Script::Run("tap input\ntype 长夜abc行舟\nkey backspace");
    EXPECT_EQ(field.Get(), "长夜行");
    Script::Run("type 一二三四五六七\ntap switch");
    EXPECT_EQ(ended, "长夜行一二三四五");
    EXPECT_FALSE(Toggle(dialog.Require("switch")).IsOn());
    Script::Run("tap input\nkey select-all\ntype 新书");
    EXPECT_EQ(field.Get(), "新书");
}

TEST_F(Widgets, ASliderFollowsTheFinger) {
    const Slider slider = dialog.Require("slider");
    Player::Tap("slider");
    EXPECT_NEAR(slider.Value(), 0.5, 0.01);
    Player::Drag("slider", 400, 0);
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(Widgets, RichTextKnowsOnlyTheGamesTags) {
    const Text note = dialog.Require("txt_note");
    note.Set("小字");
    const float plainHeight = note.PreferredHeight();
    note.Set("<size=40><color=#FF0000>大字</color></size><img src='x'>" + Text::Escape("<size=9>"));
    EXPECT_GT(note.PreferredHeight(), plainHeight * 1.5F);
    Player::Expect("大字<img src='x'><size=9>");
}

TEST_F(Widgets, LineStartsFollowTheLabelsWidth) {
    const Text note = dialog.Require("txt_note");
    note.SetWidth(105);  // Five characters of twenty units.
    EXPECT_THAT(note.LineStarts("一二三四五六七\n八九十"), ElementsAre(0, 5, 8));
    // A comma never starts a line.
    EXPECT_THAT(note.LineStarts("一二三四五，六"), ElementsAre(0, 4));
}

TEST(Scrolling, ADragTakesTheFingerFromTheButtonUnderIt) {
    const Node dialog = Node::Instantiate("Kit/Samples/Tasks");
    const Scroll scroll = dialog.Require("scroll");
    const Button added = Node::Instantiate("Kit/Button", scroll.Find("content"));
    int clicks = 0, drags = 0;
    added.OnClick(added, [&] { ++clicks; });
    scroll.OnEndDrag(scroll, [&] { ++drags; });

    dialog.SettleLayout();
    EXPECT_NE(Button::At(added.WorldPosition()), added);  // Clipped.
    Player::Tap(added);
    EXPECT_EQ(scroll.Progress(), 1);
    Player::Drag("Button(Clone)", 0, 600);
    EXPECT_EQ(scroll.Progress(), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drags, 1);
}

// A quick press is the second half of a double tap only when the first half left something else under the finger or
// opened a window: a button that opens a window over itself, or beside itself, or a switch that shows one, opens it
// once, and the window's backdrop, which closes it, does not take the second half, whether that comes in the same
// frame or while the window is still coming up, nor a third tap as quick. A control that is still there after a
// change of its own dialog, such as a page turned or its rows made anew, counts every press; and so does any control
// after a pause. Each holds for taps whose finger stays down a frame and for clicks that come within one.
class DoubleTaps : public Widgets {
protected:
    static constexpr Player::Press presses[] = {Player::Press::forAFrame, Player::Press::withinAFrame};

    void SetUp() override {
        ok.OnClick(ok, [this] {
            ++opened;
            const Button backdrop = Node::Instantiate("Kit/Overlay");
            backdrop.OnClick(backdrop, [this, backdrop] {
                ++closed;
                backdrop.Destroy();
            });
        });
        video.OnClick(video, [this] {
            ++noticed;
            notices.push_back(Node::Instantiate("Kit/Badge"));
            notices.back().SetPosition({0, 400});
        });
        dice.OnClick(dice, [this] {
            ++turned;
            page.SetActive(!page.IsActive());
        });
        shelf.SetPosition({0, 400});
        shelf.SetActive(false);
        lamp.OnChanged(lamp, [this](bool on) { shelf.SetActive(on); });
        dialog.SettleLayout();
    }
    void TearDown() override {
        for (const Node& notice : notices) notice.Destroy();
    }

    // A control that stays counts every press: a double and a triple tap, however quick, and taps a little apart.
    static void ExpectEveryPressCounted(const char* control, int& counted) {
        for (const Player::Press press : presses) {
            SCOPED_TRACE(press == Player::Press::forAFrame ? "taps" : "clicks");
            for (const float gap : {0.0F, Player::frameSeconds, 0.2F}) {
                SCOPED_TRACE(gap);
                Player::DoubleTap(control, gap, press);
                Player::TripleTap(control, gap, press);
                EXPECT_EQ(counted, 5);
                counted = 0;
            }
            for (const float apart : {0.1F, 0.15F, 0.4F}) {
                SCOPED_TRACE(apart);
                Player::Taps(control, 4, apart, press);
                EXPECT_EQ(counted, 4);
                counted = 0;
            }
        }
    }

    const Button ok = dialog.Require("btn_ok");
    const Button video = dialog.Require("btn_video");
    const Button dice = dialog.Require("btn_dice");
    const Node page = dialog.Require("cell");
    const Toggle lamp = dialog.Require("switch");
    const Node shelf = Node::Instantiate("Kit/Badge");  // A window that the switch shows beside itself.
    std::vector<Node> notices;
    int opened = 0, closed = 0, noticed = 0, turned = 0;
};

TEST_F(DoubleTaps, AreOneTapOnAWindowTheFirstHalfOpened) {
    const Vec2 place = ok.WorldPosition();
    for (const Player::Press press : presses) {
        SCOPED_TRACE(press == Player::Press::forAFrame ? "taps" : "clicks");
        Player::Tap("btn_ok", press);
        Player::TapAt(place, press);
        EXPECT_EQ(std::pair(opened, closed), std::pair(1, 1)) << "a tap after a pause";
        opened = closed = 0;
        for (const float gap : {0.0F, Player::frameSeconds, 0.2F}) {
            SCOPED_TRACE(gap);
            Player::DoubleTap("btn_ok", gap, press);
            EXPECT_EQ(std::pair(opened, closed), std::pair(1, 0));
            Player::TapAt(place, press);
            EXPECT_EQ(std::pair(opened, closed), std::pair(1, 1));
            Player::TripleTap("btn_ok", gap, press);
            EXPECT_EQ(std::pair(opened, closed), std::pair(2, 1)) << "a triple tap";
            Player::TapAt(place, press);

            Player::DoubleTap("btn_video", gap, press);
            Player::TripleTap("btn_video", gap, press);
            EXPECT_EQ(noticed, 2) << "a window beside the button";
            opened = closed = noticed = 0;

            Player::DoubleTap("switch", gap, press);
            EXPECT_TRUE(shelf.IsActive()) << "a window that the switch shows beside itself";
            Player::TripleTap("switch", gap, press);
            EXPECT_FALSE(shelf.IsActive()) << "and hides";
        }
    }
}

TEST_F(DoubleTaps, AreTwoTapsOnAControlThatStays) {
    ExpectEveryPressCounted("btn_dice", turned);
    Script::Run("taps btn_dice 4 0.1\nclick btn_dice");
    EXPECT_EQ(turned, 5) << "by a tap script";
}

// A pager in a window of the scene's frame, whose arrow makes its rows anew: the rows are no windows of their own.
TEST_F(DoubleTaps, AreTwoTapsOnAPagerThatMakesItsRowsAnew) {
    const Node pager = Node::Instantiate("Kit/Samples/Tasks", dialog);
    const Node rows = pager.Require("content");
    const Button next = pager.Require("tab_feats");
    int pages = 0;
    next.OnClick(next, [&] {
        ++pages;
        for (const Node& row : rows.Children()) row.Destroy();
        for (int row = 0; row < 3; ++row) Node::Instantiate("Kit/Samples/TaskRow", rows);
    });
    ExpectEveryPressCounted("tab_feats", pages);
}

// The events' own times tell a double click, not the frames that handle them: a long frame may hold a deliberate tap
// back until it comes with the click before it, or hand on the two halves of a double click a second apart.
TEST_F(DoubleTaps, GoByTheTimesOfTheEvents) {
    const Vec2 place = ok.WorldPosition();
    const auto click = [&](double seconds) {
        engine::Probe::Press(place, seconds);
        engine::Probe::Release(place, seconds + 0.05);
    };
    struct Case {
        const char* what;
        double apart;
        float frameBetween;
        int closed;
    };
    for (const auto& [what, apart, frameBetween, closedBy] :
         {Case{"a tap on the window half a second on, in the same frame", 0.5, 0, 1},
          Case{"the second half of a double click, after a frame of a second", 0.1, 1, 0}}) {
        SCOPED_TRACE(what);
        const double start = Frame::Time();
        click(start);
        if (frameBetween > 0) Player::Step(frameBetween);
        click(start + apart);
        Player::Wait(0.5F);
        EXPECT_EQ(std::pair(opened, closed), std::pair(1, closedBy));
        if (closed == 0) Player::TapAt(place);
        opened = closed = 0;
    }
}

// The probe tries all the controls on screen together, in as few walks as it can: each must lie where a tap reaches it.
TEST(Controls, AreFoundWhereATapReachesThem) {
    Setups::StartRole();
    // More buttons than one walk takes, in rows over the main screen, each covering most of the one before.
    for (int at = 0; at < 90; ++at) {
        const Node button = Node::Instantiate("Kit/Button");
        button.SetSize({50, 40});
        button.SetPosition({-255.0F + 30 * (at % 18), 400.0F - 60 * (at / 18)});
    }
    const std::vector<engine::Probe::Control> controls = engine::Probe::Controls();
    ASSERT_GT(controls.size(), 64U);
    for (const engine::Probe::Control& control : controls) {
        ASSERT_TRUE(control.position) << control.path;
        const Node reached = Button::At(*control.position);
        EXPECT_TRUE(reached == control.node || reached.IsInside(control.node)) << control.path;
    }
}

// Out of view, a control is found without scrolling where scrolling would bring it, and only if a tap would reach it
// there: not when the list covers it, nor when something lies over the list where it would come.
TEST(Controls, OutOfViewAreFoundWhereScrollingWouldBringThem) {
    const Node dialog = Node::Instantiate("Kit/Samples/Tasks");
    const Scroll scroll = dialog.Require("scroll");
    std::vector<Node> buttons;
    for (int at = 0; at < 12; ++at) buttons.push_back(Node::Instantiate("Kit/Button", scroll.Find("content")));
    const Node cover = Node::Instantiate("Kit/Button", buttons.back());
    cover.Stretch();
    buttons.push_back(cover);
    // A bar over the top of the list, where anything above it comes into view.
    const Node bar = Node::Instantiate("Kit/Button", dialog);
    const Rect list = scroll.WorldRect();
    bar.SetSize({list.right - list.left, 60});
    bar.SetWorldPosition({list.Centre().x, list.top - 30});
    dialog.SettleLayout();
    constexpr float nearTheEnd = 0.9F;
    scroll.SetProgress(nearTheEnd);

    const std::vector<engine::Probe::Control> controls = engine::Probe::Controls();
    int outOfView = 0, unreached = 0;
    for (const Node& button : buttons) {
        const auto found = std::ranges::find(controls, button, &engine::Probe::Control::node);
        scroll.SetProgress(nearTheEnd);
        const engine::Probe::Aim aim = engine::Probe::Locate(button);
        EXPECT_EQ(found != controls.end(), aim.position.has_value()) << button.Path() << ": " << aim.problem;
        if (found != controls.end() && !found->position) ++outOfView;
        if (!aim.position) ++unreached;
    }
    EXPECT_GT(outOfView, 0);
    EXPECT_GT(unreached, 1);
}

// In a sideways list at the foot of a long one, a control that only scrolling both would bring into view is found as
// Locate finds it.
TEST(Controls, WithinAListWithinAListAreFoundAsLocateFindsThem) {
    const Node dialog = Node::Instantiate("Kit/Samples/Tasks");
    const Scroll list = dialog.Require("scroll");
    for (int at = 0; at < 12; ++at) Node::Instantiate("Kit/Button", list.Find("content"));
    const Node lottery = Node::Instantiate("UIPanel/GFLotteryPanel");
    const Scroll sideways = lottery.Require("scroll_curAward");
    sideways.SetParent(list.Find("content"));
    lottery.Destroy();
    std::vector<Node> buttons;
    for (int at = 0; at < 8; ++at)
        buttons.push_back(Node::Instantiate("Kit/Button", sideways.Find("transGrid_curAward")));
    dialog.SettleLayout();

    const std::vector<engine::Probe::Control> controls = engine::Probe::Controls();
    int reached = 0;
    for (const Node& button : buttons) {
        list.SetProgress(0);
        sideways.SetProgress(0);
        const bool found = std::ranges::find(controls, button, &engine::Probe::Control::node) != controls.end();
        const engine::Probe::Aim aim = engine::Probe::Locate(button);
        EXPECT_EQ(found, aim.position.has_value()) << button.Path() << ": " << aim.problem;
        reached += aim.position.has_value();
    }
    EXPECT_EQ(reached, std::ssize(buttons));
}

}  // namespace
