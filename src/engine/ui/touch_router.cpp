/*
 * Turns each input phase's finger events into calls on widgets. A new press is first claimed for a
 * canvas, the immediate layer or the world by testing it against freshly arranged boxes. The first
 * finger to land on a canvas is then followed through Begin, Move and End until it lifts, is
 * cancelled or loses the canvas. All of these look things up in `boxes_`, so it has to be arranged
 * before they run.
 */
#include "engine/ui/touch_router.h"

#include "engine/scene/frame_loop.h"
#include "engine/ui/immediate.h"

namespace wick::ui {
namespace {

constexpr float kDragThreshold = 1.0f / 50;  // of the window's height

bool Has(const Node& node, bool (Widget::*takes)() const) {
    bool found = false;
    ForEachWidget(node, [&](Widget& widget) { found = found || (widget.*takes)(); });
    return found;
}

// Climbs from the node itself, so a touch on a child can reach a parent that takes it. Gives null
// when no ancestor does.
Ref<Node> NearestWith(Ref<Node> node, bool (Widget::*takes)() const) {
    while (node && !Has(*node, takes)) node = node->Parent();
    return node;
}

template <class... Params>
void Tell(const Ref<Node>& node, void (Widget::*notice)(const Params&...), const Params&... arguments) {
    if (!node) return;
    ForEachWidget(*node, [&](Widget& widget) { widget.Guard("touch", [&] { (widget.*notice)(arguments...); }); });
}

bool IsBelowTheImmediateLayer(const Placed& placed) {
    const Ref<Canvas> canvas = placed.box->node().GetInParents<Canvas>();
    return !canvas || canvas->sortOrder < kImmediateOrder;
}

}  // namespace

std::vector<Placed> ArrangeAll() {
    std::vector<Placed> boxes;
    for (const Ref<Canvas>& canvas : Canvas::All()) std::ranges::move(canvas->Arrange(), std::back_inserter(boxes));
    return boxes;
}

Reach ReachAt(std::span<const Placed> boxes, Vec2 pixel) {
    // Runs backwards because the boxes are listed from the bottom up and the topmost must win.
    for (auto placed = boxes.rbegin(); placed != boxes.rend(); ++placed) {
        const Box& box = *placed->box;
        const Rect own{0, 0, box.area.width, box.area.height};
        if (!placed->takesInput || !placed->clip.Contains(pixel)) continue;
        const std::optional<Vec2> inBox = placed->placement.FromWindow(pixel);
        if (!inBox || !own.Contains(*inBox)) continue;

        Node& node = box.node();
        // A box that neither blocks nor has a taker lets the touch through to those beneath it.
        // The one that stops it may pass presses and drags to two different ancestors.
        if (box.blocksTouches || Has(node, &Widget::TakesPresses) || Has(node, &Widget::TakesDrags)) {
            return {NearestWith(node, &Widget::TakesPresses), NearestWith(node, &Widget::TakesDrags), true};
        }
    }
    return {};
}

TouchOwner OwnerAt(std::span<const Placed> boxes, Vec2 pixel) {
    // The boxes come lowest canvas first.
    const auto firstAbove = std::ranges::partition_point(boxes, IsBelowTheImmediateLayer);
    if (ReachAt({firstAbove, boxes.end()}, pixel).blocked) return TouchOwner::Canvas;
    if (immediate::IsControlAt(pixel)) return TouchOwner::Immediate;
    if (ReachAt({boxes.begin(), firstAbove}, pixel).blocked) return TouchOwner::Canvas;
    return TouchOwner::World;
}

TouchRouter::TouchRouter() {
    OnPhase(Phase::Input).Add([this] {
        for (const InputEvent& event : Input::Events()) Route(event);
    });
}

void TouchRouter::Route(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::BackKey) return;
    if (event.kind == Kind::Down) Claim(event);
    const bool onCanvas = Input::OwnerOf(event.finger) == TouchOwner::Canvas;
    // Later fingers are still claimed, but are not followed until End frees the slot.
    if (event.kind == Kind::Down && !finger_ && onCanvas) finger_ = event.finger;
    if (finger_ != event.finger) return;

    const Vec2 from = std::exchange(at_, Screen::FlipY(event.position));
    // A touch that a change of screen has taken from the canvas ends here, with no click.
    if (!onCanvas) return End(true);
    if (event.kind == Kind::Down) return Begin();
    // Widgets may have moved since the last event, so hit tests and pointer positions need a new
    // arrangement.
    if (target_.pressed || target_.dragged) boxes_ = ArrangeAll();
    // The event that lifts the finger passes through here too, so its last position decides
    // whether it clicks.
    if (event.kind != Kind::Cancel) Move(from);
    if (event.kind != Kind::Move) End(event.kind == Kind::Cancel);
}

void TouchRouter::Claim(const InputEvent& press) {
    // An owner that has already been settled stands.
    if (Input::OwnerOf(press.finger) != TouchOwner::World) return;
    boxes_ = ArrangeAll();
    Input::Claim(press.finger, OwnerAt(boxes_, Screen::FlipY(press.position)));
}

void TouchRouter::Begin() {
    Release();
    start_ = at_;
    target_ = ReachAt(boxes_, at_);
    if (!target_.pressed) return;
    SetInside(true);
    Tell(target_.pressed, &Widget::OnPointerDown, PointerIn(*target_.pressed, at_));
}

void TouchRouter::Move(Vec2 from) {
    // In a window 1000 pixels high a drag starts once the finger is more than 20 pixels from where
    // it landed.
    if (!dragging_ && target_.dragged && Distance(start_, at_) > kDragThreshold * Screen::Size().y) {
        // Gives up the press, which clears `target_.pressed`, so End has nothing left to click.
        Release();
        dragging_ = true;
        // The first OnDrag then covers the whole way from the press, including what the threshold
        // held back.
        from = start_;
        Tell(target_.dragged, &Widget::OnBeginDrag);
    }
    if (dragging_ && target_.dragged && from != at_) {
        Tell(target_.dragged, &Widget::OnDrag, PointerIn(*target_.dragged, from));
    } else if (target_.pressed) {
        SetInside(ReachAt(boxes_, at_).pressed == target_.pressed);
    }
}

void TouchRouter::End(bool cancelled) {
    // Must be read before Release clears both the node and `inside_`. The click itself is told
    // last, when the router is already free for another finger.
    const Ref<Node> clicked = inside_ && !cancelled ? target_.pressed : nullptr;
    Release();
    if (std::exchange(dragging_, false)) Tell(target_.dragged, &Widget::OnEndDrag);
    target_ = {};
    finger_.reset();
    boxes_.clear();
    Tell(clicked, &Widget::OnClick);
}

void TouchRouter::SetInside(bool inside) {
    if (std::exchange(inside_, inside) == inside) return;
    Tell(target_.pressed, inside ? &Widget::OnPointerEnter : &Widget::OnPointerExit);
}

void TouchRouter::Release() {
    Tell(target_.pressed, &Widget::OnPointerUp);
    // Has to come before the node is cleared, as SetInside tells the exit to `target_.pressed`.
    SetInside(false);
    target_.pressed = nullptr;
}

// Both points go through the node's present placement, so the delta is in the box's own units. A
// node that is not among the boxes, or whose placement cannot be inverted, gets zeros.
Pointer TouchRouter::PointerIn(const Node& node, Vec2 from) const {
    for (const Placed& placed : boxes_) {
        if (&placed.box->node() != &node) continue;
        const std::optional<Vec2> position = placed.placement.FromWindow(at_);
        if (!position) break;
        return {*position, *position - *placed.placement.FromWindow(from)};
    }
    return {};
}

}  // namespace wick::ui
