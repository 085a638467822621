/*
 * Runs small immediate-mode scripts inside real frames and checks what they hear and where they
 * draw. Run hands a test's lambda to a component on the canvas, whose OnGui calls it, so one
 * script sees each GUI event of a frame.
 */
#include "engine/ui/immediate.h"

#include "menus/gui.h"
#include "menus/sprite_loading.h"
#include "ui/stage.h"

namespace wick::test {
namespace {

using game::gui;
using Kind = InputEvent::Kind;

struct GuiScript : Component {
    void OnGui() override { script(); }
    std::function<void()> script;
};

struct Immediate : Stage {
    void Run(std::function<void()> script) { canvas.node().Add<GuiScript>().script = std::move(script); }
};

TEST_F(Immediate, AButtonFiresOnceOnReleaseAndTheFirstOfTwoWins) {
    std::string fired;
    // The first control covers x 0 to 200 and the second 100 to 400. The touch at 150 is in both
    // and goes to "a", and the tap at 300 gives "b". The two drags add nothing, as one starts
    // outside both and the other leaves "b" before release.
    Run([&] {
        if (ui::immediate::Button({0, 0, 200, 720}, "", {})) fired += "a";
        if (ui::immediate::Button({100, 0, 300, 720}, "", {})) fired += "b";
    });
    engine.Step();  // a control is pressed where it was drawn
    engine.Touch(Kind::Down, {150, 300});
    EXPECT_EQ(fired, "");
    engine.Touch(Kind::Up, {150, 300});
    engine.Tap({300, 300});
    engine.Drag({600, 300}, {300, 300});
    engine.Drag({300, 300}, {50, 300});
    EXPECT_EQ(fired, "ab");
}

TEST_F(Immediate, ContainsHoldsInEveryEventOfTheFrameInWhichASingleTapEnds) {
    int hits = 0;
    Run([&] { hits += gui::Contains(0, 0, 480, 320); });
    const auto hitsOfTap = [&](Vec2 position, int tapCount) {
        // Clears what earlier frames counted, so the result belongs to this tap alone.
        hits = 0;
        for (const Kind kind : {Kind::Down, Kind::Up}) {
            Input::Push({kind, 0, position, tapCount});
            engine.Step();
        }
        return hits;
    };
    EXPECT_EQ(hitsOfTap({600, 700}, 1), 3);
    EXPECT_EQ(hitsOfTap({600, 700}, 2), 0);
    EXPECT_EQ(hitsOfTap({600, 20}, 1), 0);
}

TEST_F(Immediate, TheVirtualScreenFollowsTheWindow) {
    Run([] { gui::Label(480, 320, 480, 320, "Score", 20); });
    for (const int width : {960, 1920}) {
        Screen::SetSize(width, 640);
        engine.Step();
        // The virtual screen is 960 by 640 and each axis stretches by itself: at 1920 wide, x 480
        // becomes 960 while y stays 320.
        EXPECT_EQ(RectOf("Label"), (Rect{width / 2.0f, 320, width / 2.0f, 320}));
    }
}

TEST_F(Immediate, LoadingAnimationsCutTheirCellFromTheSheetOnASharedClock) {
    const auto add = [&]() -> game::SpriteGUILoading& {
        auto& loading = canvas.node().Add<game::SpriteGUILoading>();
        loading.spriteTexture = ui::Sprite("TEXTURES/TEX_BLUR_SPRITE");  // 300 pixels square
        return loading;
    };
    const auto& first = add();
    engine.Step(9);
    EXPECT_EQ(first.offset, (Vec2{-100, -100}));

    const auto& second = add();
    engine.Step(7);
    // Seven frames count as 14 on the doubled clock, enough for the bottom row, where nine single
    // ones had reached the middle.
    EXPECT_EQ(second.offset.y, -200) << "a new one resets the clock, and two run it twice as fast";
}

}  // namespace
}  // namespace wick::test
