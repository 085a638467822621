#include "device/overlay/toast.h"

#include <algorithm>

#include "device/overlay/layers.h"
#include "engine/engine.h"
#include "engine/ui/inspection.h"

namespace wick::device {
namespace {

constexpr float kShortSeconds = 2, kLongSeconds = 3.5f, kFadeSeconds = 0.25f;
constexpr float kWidest = 900, kPadding = 28;
constexpr float kFromEdge = 8;

class Toast final : public Component {
public:
    explicit Toast(float seconds) : secondsLeft(seconds) {}

private:
    void OnUpdate() override {
        secondsLeft -= Time::RealDelta();
        node().Get<ui::Box>()->opacity = Clamp01(secondsLeft / kFadeSeconds);
        if (secondsLeft <= 0) node().Destroy();
    }

    float secondsLeft;
};

struct State {
    Ref<Node> shown;
};

bool HidesAControl(Rect pill) {
    return std::ranges::any_of(ui::VisibleWidgets(), [&](const ui::VisibleWidget& widget) {
        return widget.tappable && !ui::IsEmpty(ui::Overlap(widget.rect, pill));
    });
}

// In the middle of the screens' title bar, whose centre holds no control on a screen that waits for an answer,
// where the buttons that answer lie low. Where a control does lie there, as the main menu's free coins do at some
// shapes of window, the middle of the foot serves, unless it too has one.
ui::Anchor PlaceFor(Vec2 size, float pixelsPerUnit) {
    const Vec2 window = Screen::Size(), pixels = size * pixelsPerUnit;
    const float x = (window.x - pixels.x) / 2, edge = kFromEdge * pixelsPerUnit;
    const bool footIsClear = !HidesAControl({x, window.y - edge - pixels.y, pixels.x, pixels.y});
    return HidesAControl({x, edge, pixels.x, pixels.y}) && footIsClear ? ui::Anchor::Bottom : ui::Anchor::Top;
}

}  // namespace

void ShowToast(const std::string& text, bool isLong) {
    Journal::Record("toast", {{"text", text}});
    CloseLayer(PerRun<State>().shown);
    const View root = OpenLayer("ToastLayer", Layer::Toast);
    const View pill = root.Shape("ToastPill", kSlate.WithAlpha(0.95f)).Round(28).Outline(kAsh.WithAlpha(0.35f), 1);
    const View label = pill.Label("Toast", text, 24).Fill(kPadding - 2, 0, kPadding - 2, 0);
    const Vec2 words = label.Get<ui::Text>().Measure(kWidest);
    const Vec2 size{std::min(words.x, kWidest) + 2 * kPadding, words.y + kPadding};
    const ui::Anchor place = PlaceFor(size, root.node().Get<ui::Canvas>()->Scale());
    pill.At(place, 0, place == ui::Anchor::Top ? kFromEdge : -kFromEdge, size.x, size.y);
    root.node().Add<Toast>(isLong ? kLongSeconds : kShortSeconds);
    PerRun<State>().shown = root.node();
}

}  // namespace wick::device
