/*
 * Moves a child within its view by an offset that dragging, coasting and the setters change and
 * that Arrange turns into the child's place. Range lays out the canvas before it answers, while
 * the drag handlers use the range as last arranged.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace wick::ui {
namespace {

constexpr float kSpeedKeptPerSecond = 0.05f;
constexpr float kRestingSpeed = 8;        // canvas units a second
constexpr float kFingerFollowing = 0.6f;  // how much of each frame's movement enters the velocity

}  // namespace

float ScrollView::Range() const {
    ArrangeCanvasOf(node());
    return range_;
}

float ScrollView::Position() const {
    return offset_ <= 0 ? 0 : InverseLerp(0, Range(), offset_);
}

void ScrollView::SetPosition(float share) {
    offset_ = share <= 0 ? 0 : Clamp01(share) * Range();
    velocity = 0;
}

void ScrollView::Arrange(Vec2 size) {
    if (!content) return;
    Rect& area = content->GetOrAdd<Box>().area;
    const float overhang = Along(axis, area.Size() - size);
    range_ = std::max(overhang, 0.0f);
    const float start = -Clamp(offset_, 0.0f, range_);
    if (axis == Axis::Horizontal) {
        area.x = overhang < 0 ? -overhang / 2 : start;
    } else {
        area.y = start;
    }
}

void ScrollView::OnBeginDrag() {
    dragged_ = true;
    velocity = 0;
    // SetOffset stores any value and Arrange clamps only its own copy. Without this, a drag from
    // beyond the end would first have to use up the excess.
    offset_ = Clamp(offset_, 0.0f, range_);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    draggedThisFrame_ += Along(axis, pointer.delta);
    offset_ = Clamp(offset_ - Along(axis, pointer.delta), 0.0f, range_);
}

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta();
    const float moved = std::exchange(draggedThisFrame_, 0);
    if (seconds <= 0) return;
    // A drag that ended within this frame still counts through `moved`. A finger held still pulls
    // the velocity towards 0, so letting go then does not fling the content.
    if (dragged_ || moved != 0) {
        velocity = Lerp(velocity, moved / seconds, kFingerFollowing);
    } else if (velocity != 0) {
        const float wanted = offset_ - velocity * seconds;
        offset_ = Clamp(wanted, 0.0f, Range());
        // The power of the elapsed time makes the slowing independent of the frame rate.
        velocity *= std::pow(kSpeedKeptPerSecond, seconds);
        if (offset_ != wanted || std::abs(velocity) < kRestingSpeed) velocity = 0;
    }
}

}  // namespace wick::ui
