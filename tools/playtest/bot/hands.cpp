#include "playtest/bot/hands.h"

#include <algorithm>

#include "engine/ui/inspection.h"

namespace wick::playtest {

namespace {

// Longer than the gap after which the game takes a press near the last one as a new tap, and the share of the
// window's height within which it takes it as the same place.
constexpr int kFramesBetweenPressesAtOnePlace = 10;
constexpr float kOnePlace = 0.12f;

}  // namespace

Hands::Hands(Session& session, const MatchPlan& plan)
    : session(session), skill(plan.skill), luck(~static_cast<uint64_t>(plan.seed)) {
    session.stepped.Add(this, [this] { ++framesSincePress; });
}

Hands::~Hands() {
    session.stepped.Remove(this);
}

void Hands::WaitToPressAt(Vec2 place) {
    if (Distance(place, lastPressed) <= kOnePlace * static_cast<float>(Screen::Height())) {
        session.Step(std::max(0, kFramesBetweenPressesAtOnePlace - framesSincePress));
    }
    session.Tap(place);
    lastPressed = place;
    framesSincePress = 0;
}

bool Hands::Press(std::initializer_list<std::string_view> namesOrTexts) {
    return std::ranges::any_of(namesOrTexts, [&](std::string_view words) {
        const std::optional<ui::VisibleWidget> widget = ui::FindTappable(words);
        if (widget) WaitToPressAt(widget->rect.Centre());
        return widget.has_value();
    });
}

bool Hands::Press(const Ref<Node>& control) {
    return control && control->IsActiveInHierarchy() && Press({control->Name()});
}

void Hands::Drag(Vec2 from, Vec2 to) {
    session.Down(from);
    session.Move(to);
    session.Up(to);
}

Vec2 Hands::Pitch() {
    return Screen::Size() * Vec2{0.48f, 0.6f};
}

float Hands::TimingError() {
    return luck.Normal(0, IsPractised() ? 0.05f : 0.15f);
}

}  // namespace wick::playtest
