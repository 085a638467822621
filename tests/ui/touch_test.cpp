/*
 * Sends touches through whole frames to buttons, tabs, a scrolling row and a joystick, and checks
 * the layout and tweens that decide where such widgets are. Tests mostly find a widget by its
 * drawn rectangle and touch its middle, so drawing and hit testing are checked against each other.
 */
#include "engine/ui/joystick.h"
#include "ui/stage.h"

namespace wick::test {
namespace {

using namespace game::theme;
using Kind = InputEvent::Kind;

struct Buttons : Stage {
    int clicks = 0;
    View button = canvas.Button("Go", "GO").OnClick([this] { ++clicks; });
};

TEST_F(Buttons, FireOnlyWhenPressedAndReleasedOnTheButton) {
    const Vec2 on = Middle("Go"), off{10, 10};
    const struct {
        Vec2 from, to;
        int clicks;
    } cases[] = {{on, on, 1}, {on, off, 0}, {off, on, 0}};
    for (const auto& [from, to, expected] : cases) {
        clicks = 0;
        engine.Drag(from, to);
        EXPECT_EQ(clicks, expected);
    }
}

TEST_F(Buttons, APressSurvivesBeingHiddenAndShownWithinAFrameButNotACancel) {
    for (const Kind ending : {Kind::Up, Kind::Cancel}) {
        engine.Touch(Kind::Down, Middle("Go"));
        button.node().SetActive(false).SetActive(true);
        engine.Touch(ending, Middle("Go"));
        // The count is not reset between the two endings: the release brings it to 1 and the
        // cancel must leave it there.
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(Buttons, AreDeafWhenGreyedCoveredOrBehindAnAdvert) {
    // The tap and the inspector must agree. The count runs on through the test, so one stray click
    // would also fail the checks after it.
    const auto expectDeaf = [&] {
        Tap("Go");
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(ui::FindTappable("Go"));
    };
    button.Get<ui::Button>().interactable = false;
    expectDeaf();
    button.Get<ui::Button>().interactable = true;

    const View cover = canvas.Group("Cover").Blocking();
    expectDeaf();
    // Each obstacle is lifted before the next is tried, so that each is shown to be enough alone.
    // The click at the end proves that none of them lingers.
    cover.box().blocksTouches = false;

    Input::SetWithheld(true);
    expectDeaf();
    Input::SetWithheld(false);
    Tap("Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, AListenerMayReplaceItselfAndLeavesTheBoundOne) {
    Event<>& listeners = button.Get<ui::Button>().onClick;
    std::string heard;
    listeners.Add([&] {
        // This clears the very listener that is running, which goes on to use its captures, so the
        // event has to keep it alive until it returns. The one added here waits for the next tap,
        // and the button's own OnClick is not among those cleared.
        listeners.Clear();
        listeners.Add([&] { heard += "new "; });
        heard += "old ";
    });
    Tap("Go");
    Tap("Go");
    EXPECT_EQ(heard, "old new ");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, AreHitWhereTheyAreDrawnInAnyWindow) {
    button.At(BottomRight, -40, -20, 200, 60);
    // The scale is the smaller of width / 1280 and height / 720. At 640 by 480 it is 0.5, so the
    // button is 100 by 30 and its margins 20 and 10, which puts it at 640 - 20 - 100 = 520 and 480
    // - 10 - 30 = 440.
    const struct {
        int width, height;
        Rect expected;
    } windows[] = {
        {1280, 720, {1040, 640, 200, 60}}, {640, 480, {520, 440, 100, 30}}, {3360, 1440, {2880, 1280, 400, 120}}};
    for (const auto& [width, height, expected] : windows) {
        Screen::SetSize(width, height);
        EXPECT_EQ(RectOf("Go"), expected);
        Tap("Go");
    }
    EXPECT_EQ(clicks, 3);
}

TEST_F(Buttons, ScaledToNothingTakeNoTapAnywhereInTheirClippedList) {
    const View list = canvas.Group("List").At(Centre, 0, 0, 600, 200);
    list.box().clips = true;
    button.Hidden();
    button = list.Button("Shield", "").Size(200, 200).OnClick([this] { ++clicks; });
    // The list covers x 340 to 940 and y 260 to 460, so the corners lie 5 pixels inside it but off
    // the button, which spans x 540 to 740 at full scale. Only the middle may click, and at scale
    // 0 not even that.
    const Vec2 corner{345, 265}, middle{640, 360}, farCorner{935, 455};  // of the list, from the top left
    const struct {
        float scale;
        int clicks;
    } cases[] = {{0, 0}, {0.5f, 1}, {1, 1}};
    for (const auto& [scale, expected] : cases) {
        SCOPED_TRACE(scale);
        clicks = 0;
        button.box().scale = scale;
        for (const Vec2 pixel : {corner, middle, farCorner}) engine.Tap(Screen::FlipY(pixel));
        EXPECT_EQ(clicks, expected);
        EXPECT_EQ(ui::FindTappable("Shield").has_value(), expected > 0);
    }
}

TEST_F(Stage, TabsExcludeEachOtherAndReportEveryTapAndChange) {
    std::string heard;
    const View row = canvas.Group("Tabs").Row(10);
    for (const std::string name : {"A", "B"}) {
        row.Tab(name, name).Get<ui::Toggle>().onValueChanged.Add([&heard, name](bool on) {
            heard += name + (on ? "+" : "-");
        });
    }
    Tap("A");
    Tap("B");
    Tap("B");
    row.Hidden().node().Child(1).Get<ui::Toggle>()->SetOn(false);
    // The first tap on B turns A off before B on, the second reports B again though nothing
    // changed, and the last entry comes from SetOn while the row is hidden.
    EXPECT_EQ(heard, "A+A-B+B+B-");
}

TEST_F(Stage, ADragScrollsCoastsAndCancelsTheCardsClick) {
    int clicks = 0;
    const View row = canvas.ScrollRow("Row", 0, 0).At(Centre, 0, 0, 600, 200);
    for (int i = 0; i < 6; ++i) row.Content().Button(ToText(i), "").Size(300, 200).OnClick([&] { ++clicks; });
    const ui::ScrollView& scroll = row.Get<ui::ScrollView>();
    EXPECT_FALSE(ui::FindTappable("2")) << "it is clipped away";

    // Card 1 moves along with the finger, so the release is still over it. The click is lost
    // because the touch became a drag, not because it left the card.
    engine.Drag(Middle("1"), Middle("1") - Vec2{120, 0});
    EXPECT_EQ(clicks, 0);
    const float released = scroll.Offset();
    EXPECT_GE(released, 120);
    engine.StepSeconds(3);
    EXPECT_GT(scroll.Offset(), released + 50);
    EXPECT_EQ(scroll.velocity, 0);

    // A fling of 900 pixels in 2 frames runs on to the end of the row, where Position is 1 and
    // card 5 can be tapped.
    engine.Drag({900, 360}, {0, 360}, 2);
    engine.StepSeconds(3);
    EXPECT_EQ(scroll.Position(), 1);
    Tap("5");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Stage, AJoystickFollowsTheFingerToItsRimAndSpringsBack) {
    const auto& stick = canvas.Group("Stick").Size(200, 200).node().Add<ui::Joystick>();
    engine.Touch(Kind::Down, {690, 360});
    // The stick's centre is at 640 and its rim 100 away, so 50 pixels right is half way. The move
    // below goes 340 pixels up and is held to 1.
    EXPECT_EQ(stick.Direction(), (Vec2{0.5f, 0}));
    engine.Touch(Kind::Move, {640, 700});
    EXPECT_EQ(stick.Direction(), (Vec2{0, 1}));
    engine.Touch(Kind::Up, {640, 700});
    EXPECT_EQ(stick.Force(), 0);
}

TEST_F(Stage, AStackSkipsHiddenChildrenAndSharesOutWhatIsLeft) {
    const View row = canvas.Group("Row").At(TopLeft, 0, 0, 500, 80).Row(10, Left, 20);
    row.Button("Fixed", "").Size(100, 40);
    row.Button("Hidden", "").Hidden();
    row.Button("Growing", "").Size(0, 0).Grow();
    EXPECT_EQ(RectOf("Fixed"), (Rect{20, 20, 100, 40}));
    // The row is 500 long. Less the padding of 20 at each end, the fixed 100 and one gap of 10,
    // 350 is left. The hidden child takes neither width nor gap.
    EXPECT_EQ(RectOf("Growing"), (Rect{130, 0, 350, 80}));
}

TEST_F(Stage, ATweenRunsWithTheClockStoppedAndReplacesTheOneBeforeIt) {
    const View card = canvas.Button("Card", "");
    const Rect home = RectOf("Card");
    int completions = 0;
    card.Enters("In", {100, 0})->onComplete.Add([&] { ++completions; });
    card.Leaves("Out");
    Time::SetScale(0);

    // Out is still running when In starts. Were it not replaced, it would go on moving the card,
    // which could then not be relied on to settle at home.
    ui::Tween::RestartAllById("Out");
    engine.Step(2);
    ui::Tween::RestartAllById("In");
    engine.Step(2);
    EXPECT_GT(RectOf("Card").x, home.x);
    engine.StepSeconds(1);
    EXPECT_EQ(RectOf("Card"), home);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace wick::test
