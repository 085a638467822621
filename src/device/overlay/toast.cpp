#include "device/overlay/toast.h"

#include "device/overlay/layers.h"
#include "engine/engine.h"

namespace wick::device {
namespace {

constexpr float kShortSeconds = 2, kLongSeconds = 3.5f, kFadeSeconds = 0.25f;
constexpr float kWidest = 900, kPadding = 28;
// In the middle of the screens' title bar, whose centre holds no control on a screen that waits for an answer,
// where the buttons that answer lie low.
constexpr float kFromTop = 8;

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

}  // namespace

void ShowToast(const std::string& text, bool isLong) {
    Journal::Record("toast", {{"text", text}});
    CloseLayer(PerRun<State>().shown);
    const View root = OpenLayer("ToastLayer", Layer::Toast);
    const View pill = root.Shape("ToastPill", kSlate.WithAlpha(0.95f)).Round(28).Outline(kAsh.WithAlpha(0.35f), 1);
    const View label = pill.Label("Toast", text, 24).Fill(kPadding - 2, 0, kPadding - 2, 0);
    const Vec2 words = label.Get<ui::Text>().Measure(kWidest);
    pill.At(ui::Anchor::Top, 0, kFromTop, std::min(words.x, kWidest) + 2 * kPadding, words.y + kPadding);
    root.node().Add<Toast>(isLong ? kLongSeconds : kShortSeconds);
    PerRun<State>().shown = root.node();
}

}  // namespace wick::device
