#include "playtest/bot/hands.h"

#include <algorithm>

#include "engine/ui/inspection.h"

namespace wick::playtest {

Hands::Hands(Session& session, const MatchPlan& plan)
    : session(session), skill(plan.skill), luck(~static_cast<uint64_t>(plan.seed)) {}

bool Hands::Press(std::initializer_list<std::string_view> namesOrTexts) {
    return std::ranges::any_of(namesOrTexts, [&](std::string_view words) {
        const std::optional<ui::VisibleWidget> widget = ui::FindTappable(words);
        if (widget) session.Tap(widget->rect.Centre());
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
