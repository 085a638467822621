#include "engine/ui/immediate.h"
#include "menus/gui.h"
#include "ui/stage.h"

namespace wick::test {
namespace {

using namespace game::theme;
using Kind = InputEvent::Kind;

// Pixels from the top left, in the 1280 by 720 window.
constexpr Rect kControl{500, 300, 200, 120};  // an immediate-mode button
constexpr Rect kCovered{900, 300, 200, 120};  // one under a canvas that lies above that layer
constexpr Vec2 kGround{640, 650};             // where nothing of the interface is

// What each layer made of the touches: the canvas's button, the two immediate-mode buttons and the scene below.
struct Heard {
    int clicks = 0, control = 0, covered = 0;
    bool down = false, up = false, tap = false;

    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
    *out << fmt::format("clicks {} control {} covered {} down {} up {} tap {}", heard.clicks, heard.control,
                        heard.covered, heard.down, heard.up, heard.tap);
}

struct Below : Component {
    void OnUpdate() override {
        heard->down = heard->down || Input::PointerDown();
        heard->up = heard->up || Input::PointerUp();
    }
    void OnGui() override {
        if (ui::immediate::Button(kControl, "", {})) ++heard->control;
        if (ui::immediate::Button(kCovered, "", {})) ++heard->covered;
        if (GuiEvent::Current().type == GuiEvent::Type::Layout)
            heard->tap = heard->tap || game::gui::Contains(0, 0, 960, 640);
    }
    Heard* heard = nullptr;
};

struct Layers : Stage {
    Layers() {
        canvas.Button("Go", "GO").At(Left, 100, 0, 200, 100).OnClick([this] { ++heard.clicks; });
        above.node().Add<ui::Canvas>().sortOrder = ui::kImmediateOrder;
        above.Group("Cover").At(TopLeft, kCovered.x, kCovered.y, kCovered.width, kCovered.height).Blocking();
        canvas.node().Add<Below>().heard = &heard;
        engine.Step();  // a control is pressed where it was drawn
    }

    Heard TapAt(Vec2 pixel) {
        heard = {};
        engine.Tap(Screen::FlipY(pixel));
        return heard;
    }

    Heard heard;
    View above{Node::Create("Above")};
};

TEST_F(Layers, APressReachesOnlyTheTopmostLayerThatItLandsOn) {
    const struct {
        const char* place;
        Vec2 pixel;
        Heard expected;
    } cases[] = {
        {"canvas button", RectOf("Go").Centre(), {.clicks = 1}},
        {"immediate-mode button", kControl.Centre(), {.control = 1}},
        {"immediate-mode button under a higher canvas", kCovered.Centre(), {}},
        {"nothing", kGround, {.down = true, .up = true, .tap = true}},
    };
    for (const auto& [place, pixel, expected] : cases) {
        SCOPED_TRACE(place);
        EXPECT_EQ(TapAt(pixel), expected);
    }
}

TEST_F(Layers, ABlockingPopUpKeepsItsPressesFromTheGameBelow) {
    const View popUp = canvas.Group("PopUp").Fill(0).Blocking();
    engine.Step();
    const struct {
        const char* place;
        Vec2 pixel;
        Heard expected;
    } cases[] = {
        {"canvas button under it", RectOf("Go").Centre(), {}},
        {"nothing under it", kGround, {}},
        {"immediate-mode button, which lies above the canvases", kControl.Centre(), {.control = 1}},
    };
    for (const auto& [place, pixel, expected] : cases) {
        SCOPED_TRACE(place);
        EXPECT_EQ(TapAt(pixel), expected);
    }
    popUp.Hidden();
    engine.Step();
    EXPECT_EQ(TapAt(kGround), (Heard{.down = true, .up = true, .tap = true}));
}

TEST_F(Layers, ATouchDownWhenTheScreenChangesReachesNothingAfterIt) {
    for (const Vec2 pixel : {RectOf("Go").Centre(), kControl.Centre(), kGround}) {
        SCOPED_TRACE(pixel.x);
        engine.Touch(Kind::Down, Screen::FlipY(pixel));
        heard = {};
        Input::Disown();
        EXPECT_TRUE(Input::Touches().empty());
        engine.Touch(Kind::Up, Screen::FlipY(pixel));
        EXPECT_EQ(heard, Heard{});
    }
    EXPECT_EQ(TapAt(RectOf("Go").Centre()).clicks, 1) << "the next touch is the new screen's";
}

// The second of a double tap is told from a new tap by the engine's clock, which the tests and playtest run virtually,
// so that a run plays the same however fast the machine is.
TEST_F(Layers, ASecondTapCloseAfterATapThatChangedTheScreenIsPartOfItByTheEnginesClock) {
    canvas.Get<ui::Button>().onClick.Add([] { Input::Disown(); });  // the tap opens another screen
    const struct {
        int frames;  // between the two taps, at 30 a second
        int clicks;
    } cases[] = {{4, 1}, {12, 2}};
    for (const auto& [frames, clicks] : cases) {
        SCOPED_TRACE(frames);
        engine.Step(frames);  // clear of the last row's taps
        heard = {};
        Tap("Go");
        engine.Step(frames);
        Tap("Go");
        EXPECT_EQ(heard.clicks, clicks);
    }
}

// However long a quick burst of taps at one place, the player began all but its first before seeing the change that the
// first made, so only the first acts. A press after a pause, away from the burst, or after a touch of it that was held
// down is the new screen's.
TEST_F(Layers, AQuickBurstOfTapsOnAControlThatChangesTheScreenActsOnce) {
    int farClicks = 0;
    canvas.Get<ui::Button>().onClick.Add([] { Input::Disown(); });  // the next screen has a control there too
    canvas.Button("Far", "FAR").At(TopRight, -40, 40, 200, 100).OnClick([&farClicks] {
        ++farClicks;
        Input::Disown();
    });
    engine.Step();
    const Vec2 go = Middle("Go"), far = Middle("Far");

    struct Press {
        Vec2 at;
        int after = 4;  // frames since the last touch lifted, at 30 a second: a burst's pace
        int held = 1;   // frames down
    };
    const Vec2 aside{30, 20};  // pixels: a finger that does not come down twice on one spot
    const struct {
        const char* burst;
        std::vector<Press> presses;
        int clicks, farClicks;
    } cases[] = {
        {"two taps", {{go}, {go}}, 1, 0},
        {"three taps", {{go}, {go}, {go}}, 1, 0},
        {"five taps", {{go}, {go}, {go}, {go}, {go}}, 1, 0},
        {"five taps about one place", {{go}, {go + aside}, {go - aside}, {go + aside}, {go}}, 1, 0},
        {"three taps, then one after a pause", {{go}, {go}, {go}, {.at = go, .after = 12}}, 2, 0},
        {"a tap, then one far from it", {{go}, {far}}, 1, 1},
        {"a tap, a touch held down, a tap", {{go}, {.at = go, .held = 15}, {go}}, 2, 0},
    };
    for (const auto& [burst, presses, clicks, farClicksExpected] : cases) {
        SCOPED_TRACE(burst);
        engine.Step(30);  // clear of the last row's taps
        heard = {};
        farClicks = 0;
        for (const Press& press : presses) {
            engine.Step(press.after);
            engine.Touch(Kind::Down, press.at);
            engine.Step(press.held - 1);
            engine.Touch(Kind::Up, press.at);
        }
        EXPECT_EQ(heard.clicks, clicks);
        EXPECT_EQ(farClicks, farClicksExpected);
    }
}

TEST_F(Layers, TheInspectorCallsTappableOnlyWhatATapWouldReach) {
    EXPECT_TRUE(ui::FindTappable("Go"));
    canvas.Group("PopUp").Fill(0).Blocking();
    EXPECT_FALSE(ui::FindTappable("Go"));
    const auto buttons = std::ranges::count_if(ui::VisibleWidgets(), [](const ui::VisibleWidget& widget) {
        return widget.name == "Button" && widget.tappable;
    });
    EXPECT_EQ(buttons, 1) << "the immediate-mode button above the pop-up, and not the one under the cover";
}

}  // namespace
}  // namespace wick::test
