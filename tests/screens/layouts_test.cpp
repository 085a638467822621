// The match's screens, its HUD and its lessons, as a player meets them in windows of the three shapes that phones
// have: no control lies over another or is too small for a fingertip, and no heading leaves a word alone on a line.

#include <gtest/gtest.h>

#include <set>

#include "core/navigation.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font/text_layout.h"
#include "engine/ui/immediate.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_router.h"
#include "menus/theme/palette.h"
#include "playtest/bot/bot.h"
#include "playtest/session.h"

namespace wick::game {
namespace {

constexpr Vec2 kFingertip{0.42f, 0.06f};      // on the picture of the hand that the lessons lay on what to touch
constexpr float kLeastControl = 44.0f / 720;  // of the window's height, each way: what a fingertip covers

struct WindowShape {
    const char* name;
    int width, height;
};
constexpr WindowShape kShapes[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 1680, 720}};

int WordsIn(std::string_view line) {
    int words = 0;
    for (size_t i = 0; i < line.size(); ++i) words += line[i] != ' ' && (i == 0 || line[i - 1] == ' ');
    return words;
}

// "FIRST TWO / WORDS", but not "ONE / WORD": a line of one word under a line of several.
std::vector<std::string> HeadingsThatLeaveAWordAlone() {
    std::vector<std::string> found;
    for (const Ref<ui::Canvas>& canvas : ui::Canvas::All()) {
        for (const ui::Placed& placed : canvas->Arrange()) {
            const Ref<ui::Text> text = placed.box->node().Get<ui::Text>();
            if (!text || !text->IsEnabled() || text->style.font != theme::kDisplayFont || placed.tint.a <= 0 ||
                ui::IsEmpty(placed.Visible()))
                continue;
            const std::vector<std::string> lines =
                ui::LayOutText(text->text, text->style, placed.box->area.Size()).lines;
            for (size_t i = 1; i < lines.size(); ++i) {
                if (WordsIn(lines[i]) == 1 && WordsIn(lines[i - 1]) > 1)
                    found.push_back(lines[i - 1] + " / " + lines[i]);
            }
        }
    }
    return found;
}

std::string Describe(const ui::VisibleWidget& widget) {
    const Rect& rect = widget.rect;
    return fmt::format("{} \"{}\" at ({}, {}, {}, {})", widget.name, widget.text, rect.x, rect.y, rect.width,
                       rect.height);
}

// The bowling and batting inputs take taps over whole parts of the screen by controls that show nothing. They lie
// under the HUD, whose controls a press reaches first, and are left out.
bool ShowsAsAControl(const ui::VisibleWidget& widget) {
    return widget.tappable && !(widget.name == "Button" && widget.text.empty());
}

// Or so nearly that their outlines touch.
bool Meet(const ui::VisibleWidget& a, const ui::VisibleWidget& b) {
    constexpr float kOutline = 2;  // pixels
    const Rect grown{a.rect.x - kOutline, a.rect.y - kOutline, a.rect.width + 2 * kOutline,
                     a.rect.height + 2 * kOutline};
    return !ui::IsEmpty(ui::Overlap(grown, b.rect));
}

bool Same(const ui::VisibleWidget& a, const ui::VisibleWidget& b) {
    return a.name == b.name && a.text == b.text && a.rect.x == b.rect.x && a.rect.y == b.rect.y &&
           a.rect.width == b.rect.width && a.rect.height == b.rect.height;
}

// Two controls that meet; a lesson's hand that lies over more than the control it points at; a picture that the match
// draws over a control. A control that slides in may pass over another on its way, so only those that have stood
// still since the last look count.
std::vector<std::string> ControlsCovered(std::vector<ui::VisibleWidget>& lastLook) {
    const std::vector<ui::VisibleWidget> widgets = ui::VisibleWidgets();
    std::vector<ui::VisibleWidget> controls;
    std::ranges::copy_if(widgets, std::back_inserter(controls), [&](const ui::VisibleWidget& widget) {
        return ShowsAsAControl(widget) &&
               std::ranges::any_of(lastLook, [&](const ui::VisibleWidget& before) { return Same(before, widget); });
    });
    lastLook = widgets;
    std::vector<std::string> found;
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (Meet(controls[i], controls[j]))
                found.push_back(fmt::format("{} meets {}", Describe(controls[i]), Describe(controls[j])));
        }
    }
    for (const ui::VisibleWidget& hand : widgets) {
        if (hand.name != "Hand") continue;
        const Vec2 fingertip = hand.rect.Min() + kFingertip * hand.rect.Size();
        for (const ui::VisibleWidget& control : controls) {
            if (Meet(hand, control) && !control.rect.Contains(fingertip))
                found.push_back(fmt::format("a hand lies over {}", Describe(control)));
        }
    }
    for (const ui::immediate::Item& item : ui::immediate::Items()) {
        if (item.isControl || !item.picture) continue;
        const ui::VisibleWidget picture{"picture", "", item.rect};
        for (const ui::VisibleWidget& control : controls) {
            if (Meet(picture, control)) found.push_back(fmt::format("a picture lies over {}", Describe(control)));
        }
    }
    return found;
}

// A canvas's controls are measured at rest, as one that pulses or springs in is only for a moment larger or smaller
// than it lies.
std::vector<std::string> ControlsTooSmallForAFinger() {
    const float least = kLeastControl * static_cast<float>(Screen::Height());
    std::vector<std::string> found;
    for (const ui::Placed& placed : ui::ArrangeAll()) {
        Node& node = placed.box->node();
        bool isControl = false;
        ui::ForEachWidget(node, [&](ui::Widget& part) { isControl = isControl || part.TakesPresses(); });
        if (!isControl || !placed.takesInput || placed.tint.a <= 0 || ui::IsEmpty(placed.Visible())) continue;
        const Vec2 size = placed.box->area.Size() * placed.restingScale;
        if (size.x < least || size.y < least)
            found.push_back(fmt::format("{} is {:.1f} by {:.1f}, under {:.1f}", node.Name(), size.x, size.y, least));
    }
    for (const ui::immediate::Item& item : ui::immediate::Items()) {
        if (item.isControl && item.enabled && (item.rect.width < least || item.rect.height < least))
            found.push_back(fmt::format("the immediate-mode control \"{}\" is {:.1f} by {:.1f}, under {:.1f}",
                                        item.text, item.rect.width, item.rect.height, least));
    }
    return found;
}

class Layouts : public testing::TestWithParam<WindowShape> {};

// Each match begins on a fresh profile, so that the lessons come too: a bat-only match with each way of batting, and
// one of both innings for the toss, the bowling and the innings between.
TEST_P(Layouts, NoControlCoversAnotherOrIsTooSmallAndNoHeadingLeavesAWordAlone) {
    const struct {
        ePlayMode mode;
        int controls;  // swipes, or buttons
    } matches[] = {{ePlayMode::BAT_ONLY, 0}, {ePlayMode::BAT_ONLY, 1}, {ePlayMode::BAT_AND_BOWL, 0}};
    for (const auto& [mode, controls] : matches) {
        SCOPED_TRACE(fmt::format("{}, controls {}", mode, controls));
        const TemporaryFolder folder;
        const JsonValue prefs = JsonValue().Set("int", JsonValue().Set("controlCount", controls));
        ASSERT_TRUE(WriteFileSafely(folder.Path() / "prefs.json", prefs.Dump()));
        playtest::SessionOptions options;
        options.dataFolder = folder.Path();
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.lowestPrinted = Log::Level::Fault;
        options.deviceSettings = {{"reachable", "false"}, {"adverts", "none"}};
        playtest::Session session(options);
        playtest::Bot bot(session, {.mode = mode, .overs = 3});

        std::set<std::string> faults;
        std::set<MenuState> seen;
        std::vector<ui::VisibleWidget> lastLook;
        // Every frame, as the bot is quick to obey a hint.
        session.stepped.Add(&faults, [&] {
            seen.insert(CurrentScreen());
            const std::string screen = NameOf(CurrentScreen()) + ": ";
            for (const std::string& cover : ControlsCovered(lastLook)) faults.insert(screen + cover);
            for (const std::string& lines : HeadingsThatLeaveAWordAlone()) faults.insert(screen + lines);
            for (const std::string& small : ControlsTooSmallForAFinger()) faults.insert(screen + small);
        });
        ASSERT_TRUE(bot.PlayToSummary());
        session.stepped.Remove(&faults);
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        for (const MenuState screen : {MenuState::INGAME, MenuState::SELECT_BATSMAN, MenuState::INGAME_SCORE,
                                       MenuState::RESULT_SCREEN, MenuState::MATCH_SUMMARY})
            EXPECT_TRUE(seen.contains(screen)) << NameOf(screen);
        EXPECT_TRUE(seen.contains(mode == ePlayMode::BAT_ONLY ? MenuState::TARGET_SCREEN : MenuState::INNING_SUMMARY))
            << "a screen went unseen";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layouts, testing::ValuesIn(kShapes), [](const auto& shape) {
    return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
});

}  // namespace
}  // namespace wick::game
