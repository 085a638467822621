/*
 * Lays out a row of items around one number, cursorX, and moves that number by spinning, dragging,
 * coasting, snapping or scrolling to an item. After a move, SetLayoutHorizontal wraps or clamps
 * it, places the items, raises focus events and works out targX, the cursor that would centre the
 * nearest item. OnUpdate drives the spin, the coasting and the snap, and stands aside while the
 * ScrollTo routine has bIsForceScrollTo set. Enabling the group starts RollIn, which spins briefly
 * and then scrolls to the default item.
 */
#include "menus/rollout_group.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "menus/utility.h"

namespace wick::game {
namespace {

constexpr float kRollInDelay = 0.3f;  // real seconds
constexpr float kRollInSeconds = 0.56f;
constexpr float kSnapTimeFactor = 1.5f;
constexpr float kSettled = 0.1f;
constexpr float kScrollStep = 0.25f;  // of an item's width, each frame

}  // namespace

// Without loop, this is the distance from the first centre to the last: three items of 100 with a
// spacing of 10 give 60 + 110 + 50 = 220. With loop it is the whole circle, 3 * 110 = 330. The
// items' texts are renumbered on the way.
float RolloutGroup::GetMaxContentLength() {
    const std::vector<ui::Box*> items = ui::ActiveChildBoxes(node());
    float length = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const bool isLast = i + 1 == items.size();
        const float share = !loop && (i == 0 || isLast) ? 0.5f : 1;
        length += (isLast && !loop ? 0 : spacing) + items[i]->size.x * share;
        if (const Ref<ui::Text> number = items[i]->node().GetInChildren<ui::Text>()) number->text = ToText(i + 1);
    }
    return length;
}

void RolloutGroup::SetLayoutHorizontal() {
    const float maxLength = GetMaxContentLength();
    const float amplitude = maxLength / 2;
    const auto wrapped = [&](float x) { return loop ? FloatExtension::Repeat(x, -amplitude, amplitude) : x; };
    // Without loop, 0 centres the first item and -maxLength the last one.
    cursorX = loop ? wrapped(cursorX) : Clamp(cursorX, -maxLength, 0.0f);

    // At least 1, so that a box without width does not cause a division by zero.
    const float halfWidth = std::max(box().area.width / 2, 1.0f);
    float x = cursorX, nearest = amplitude;
    const ui::Box* previous = nullptr;
    for (ui::Box* item : ui::ActiveChildBoxes(node())) {
        if (previous) x = wrapped(x + previous->size.x / 2 + spacing + item->size.x / 2);
        previous = item;
        item->Place(ui::Anchor::Centre, {x, item->position.y}, item->size);

        const float distance = item->position.Length();
        item->opacity = blendScale(distance / halfWidth);
        item->scale = scale ? item->opacity : 1;
        // While animate is set, passing items do not take the focus.
        if (!animate) CheckForDelegate(item->node(), distance, item->size.x);
        if (distance < nearest) {
            nearest = distance;
            // With the cursor at -80 and the nearest item at 30, the target is -110, which brings
            // that item to 0.
            targX = x < 0 ? cursorX + distance : cursorX - distance;
        }
    }
}

void RolloutGroup::CheckForDelegate(Node& item, float distance, float width) {
    if (distance >= width / 2 || curObjectInFocus.Get() == &item) return;
    if (curObjectInFocus) OutOfFocus(curObjectInFocus);
    OnFocus(item);
    // Assigned after both events have been raised, so until then it still names the old item.
    curObjectInFocus = item;
}

void RolloutGroup::SetAnimate(bool state) {
    animate = state;
    if (!state) return;
    for (ui::Box* item : ui::ActiveChildBoxes(node())) OnFocus(item->node());
}

void RolloutGroup::SetLoop(bool state) {
    loop = state;
    SetLayoutHorizontal();
}

void RolloutGroup::AddItem() {
    const std::vector<ui::Box*> items = ui::ActiveChildBoxes(node());
    if (!items.empty()) Instantiate(itemTemplate, node()).SetName(items.back()->node().Name());
}

void RolloutGroup::SubItem() {
    const std::vector<ui::Box*> items = ui::ActiveChildBoxes(node());
    if (items.size() > 1) items.back()->node().Destroy();
}

void RolloutGroup::ScrollToItem(Ref<Node> item) {
    scrollRoutineRef.Stop();
    scrollRoutineRef = StartRoutine(ScrollTo(item));
}

void RolloutGroup::StopOnNearest() {
    StopAllRoutines();
    animate = bIsForceScrollTo = dragging = underInertia = false;
    eTime = _velocity = 0;
    SetLayoutHorizontal();

    // The layout above focuses an item that lies within half its width of the middle. Where the
    // middle falls in a gap, say between items of 100 at -70 and 70, none qualifies, so the
    // nearest is picked here.
    const std::vector<ui::Box*> items = ui::ActiveChildBoxes(node());
    const auto nearest =
        std::ranges::min_element(items, {}, [](const ui::Box* item) { return item->position.Length(); });
    if (nearest == items.end() || curObjectInFocus.Get() == &(*nearest)->node()) return;
    if (curObjectInFocus) OutOfFocus(curObjectInFocus);
    curObjectInFocus = (*nearest)->node();
    OnFocus(curObjectInFocus);
}

void RolloutGroup::OnBeginDrag() {
    // The finger wins over a scroll that is still settling, which would otherwise chase its item for ever.
    StopAllRoutines();
    animate = bIsForceScrollTo = underInertia = false;
    eTime = 0;
    dragging = true;
}

void RolloutGroup::OnDrag(const ui::Pointer& pointer) {
    cursorX += pointer.delta.x;
    SetLayoutHorizontal();
    _velocity = pointer.delta.x;
}

void RolloutGroup::OnEndDrag() {
    dragging = false;
    underInertia = true;
}

void RolloutGroup::OnEnable() {
    // SetLayoutHorizontal reads the box's area, so the canvas is arranged first.
    ui::ArrangeCanvasOf(node());
    SetLayoutHorizontal();
    StartRoutine(RollIn());
}

void RolloutGroup::OnDisable() {
    cursorX = eTime = 0;
    animate = bIsForceScrollTo = dragging = underInertia = false;
}

void RolloutGroup::OnUpdate() {
    if (bIsForceScrollTo) return;

    const float seconds = Time::RealDelta();
    if (animate || eTime > 0) {
        // The phase climbs while animate is set and falls back to 0 afterwards. With an
        // acclerationTime of 4, the 0.56 seconds of RollIn take it to 0.14.
        eTime = Clamp01(eTime + (animate ? seconds : -seconds) / acclerationTime);
        cursorX += speedFactor * accleration(eTime) * seconds;
        SetLayoutHorizontal();
    } else if (underInertia) {
        cursorX += _velocity;
        SetLayoutHorizontal();
        _velocity = SmoothDamp(_velocity, 0, _time, snapTime, seconds);
    } else if (!dragging && clampCenter && std::abs(targX - cursorX) > kSettled) {
        SnapTowardsTarget();
    }
    // Ends the coasting once its velocity hardly changes, which lets the snap branch have its
    // turn.
    if (std::abs(_time) < kSettled) underInertia = false;
    if (log) log->text = fmt::format("Speed : {}, AccSec: {}", speedFactor, acclerationTime);
}

void RolloutGroup::SnapTowardsTarget() {
    cursorX = SmoothDamp(cursorX, targX, snapVelocity, snapTime * kSnapTimeFactor, Time::RealDelta());
    SetLayoutHorizontal();
}

Routine RolloutGroup::RollIn() {
    co_await RealSeconds(kRollInDelay);
    animate = true;
    co_await RealSeconds(kRollInSeconds);
    // Has to be cleared before the scroll: ScrollTo waits for the focus to change, and
    // SetLayoutHorizontal does not move the focus while animate is set.
    animate = false;
    ScrollToItem(defaultSelectedObject);
}

Routine RolloutGroup::ScrollTo(Ref<Node> item) {
    bIsForceScrollTo = true;
    co_await EndOfFrame();
    SetLayoutHorizontal();
    while (item && item != curObjectInFocus) {
        const ui::Box& measure = (curObjectInFocus ? curObjectInFocus : item)->GetOrAdd<ui::Box>();
        // A list with ends has to go the way that the item lies.
        const bool forwards = loop || item->GetOrAdd<ui::Box>().position.x < 0;
        // Among items of one width, a step of a quarter width cannot jump over one, as an item
        // takes the focus within half its width on either side of the middle.
        cursorX += measure.size.x * (forwards ? kScrollStep : -kScrollStep);
        SetLayoutHorizontal();
        co_await EndOfFrame();
    }
    while (item && std::abs(targX - cursorX) > kSettled) {
        SnapTowardsTarget();
        co_await EndOfFrame();
    }
    // Drops what is left of the spin, or OnUpdate would go on slowing it down from here.
    eTime = 0;
    bIsForceScrollTo = false;
}

}  // namespace wick::game
