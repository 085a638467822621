/*
 * Shifts the row with the finger, then moves items from the end that was left behind to the other
 * and pulls the row back by the same distance, so the picture does not jump.
 */
#include "ads/more_games/infinit_scritp.h"

#include "engine/ui/stack.h"

namespace wick::game {

void InfinitScritp::OnDrag(const ui::Pointer& pointer) {
    content->Get<ui::Box>()->position.x += pointer.delta.x;
    ObjReposition();
}

void InfinitScritp::SetObjeItemSize() {
    if (content->ChildCount() == 0) return;
    _objSize = static_cast<int>(content->Get<ui::Stack>()->spacing) +
               static_cast<int>(content->Child(0).Get<ui::Box>()->size.x);
}

void InfinitScritp::ObjReposition() const {
    Vec2& position = content->Get<ui::Box>()->position;
    const int last = content->ChildCount() - 1;
    const int itemsAway = _objSize > 0 ? std::abs(static_cast<int>(position.x) / _objSize) : 0;
    if (itemsAway < 2 || itemsAway >= last - 1) return;

    const bool movedRight = position.x > 0;
    // With 8 items of 185 and x at -600 the row is 3 items away: 2 go from the front to the back,
    // and x becomes -600 + 370 = -230.
    for (int i = 1; i < itemsAway; ++i) content->Child(movedRight ? last : 0).SetSiblingIndex(movedRight ? 0 : last);
    position = {position.x - std::copysign(static_cast<float>((itemsAway - 1) * _objSize), position.x), 0};
}

}  // namespace wick::game
