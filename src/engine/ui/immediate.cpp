/*
 * Runs an immediate-mode interface whose calls are repeated for each GUI event and act by its
 * type. A Layout event clears the recorded items, a Paint event records new ones for drawing, and
 * an Input event lets a control take a press. Scale, depth, the enabled state and groups are reset
 * before each event, while the held control is remembered from one event to the next. All of this
 * state sits in one Layer for the run.
 */
#include "engine/ui/immediate.h"

#include <algorithm>
#include <optional>

#include "engine/base/per_run.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/input.h"
#include "engine/ui/placement.h"
#include "engine/ui/touch_router.h"

namespace wick::ui::immediate {
namespace {

constexpr float kDisabledAlpha = 0.5f;
constexpr TextStyle kControlText{.size = 22, .shadow = true};

struct Group {
    Vec2 origin;  // pixels
    Rect clip;
};

// What the calls of one GUI event share.
struct Pass {
    Vec2 scale{1, 1};
    int depth = 0;
    bool enabled = true;
    std::vector<Group> groups;
};

struct Layer {
    Layer() {
        PerRun<TouchRouter>();  // which settles whose each press is
        // The handler keeps a pointer to this layer, so the layer must stay where it was built.
        OnPhase(Phase::BeforeGuiEvent).Add([this] { BeginEvent(); });
    }

    void BeginEvent() {
        const GuiEvent& event = GuiEvent::Current();
        pass = {};
        // A release is only noted during its own event, because the controls still compare
        // themselves with the held rectangle then. The next event lets go of it.
        if (std::exchange(released, false)) held.reset();
        if (event.type == GuiEvent::Type::Layout) items.clear();
        if (event.type == GuiEvent::Type::Input) {
            released = event.input.kind == InputEvent::Kind::Up || event.input.kind == InputEvent::Kind::Cancel;
        }
    }

    Pass pass;
    std::vector<Item> items;
    std::optional<Rect> held;  // a control is known by its rectangle
    int heldFinger = 0;
    bool released = false;
};

Group CurrentGroup() {
    const std::vector<Group>& groups = PerRun<Layer>().pass.groups;
    return groups.empty() ? Group{{}, {0, 0, Screen::Size().x, Screen::Size().y}} : groups.back();
}

Rect InPixels(Rect rect) {
    const Vec2 scale = PerRun<Layer>().pass.scale;
    // The group's origin is already in pixels and is not scaled again: at scale 2, a corner at
    // (10, 5) in a group at (100, 50) lands on (120, 60).
    const Vec2 corner = CurrentGroup().origin + rect.Min() * scale;
    return {corner.x, corner.y, rect.width * scale.x, rect.height * scale.y};
}

bool IsPainting() {
    return GuiEvent::Current().type == GuiEvent::Type::Paint;
}

void Record(Rect rect, const Sprite& picture, std::string_view text, TextStyle style, Color color, bool isControl) {
    Layer& layer = PerRun<Layer>();
    // Controls call this on every event, but only painting adds items, so each control is listed
    // once per paint.
    if (!IsPainting() || IsEmpty(rect)) return;
    // Letters keep their shape when the layer is stretched.
    style.size *= std::min(layer.pass.scale.x, layer.pass.scale.y);
    if (!layer.pass.enabled) color.a *= kDisabledAlpha;
    layer.items.push_back({InPixels(rect), CurrentGroup().clip, layer.pass.depth, picture, std::string(text), style,
                           color, isControl, layer.pass.enabled});
}

bool Covers(Rect rect, Vec2 touch) {
    // Touches count y the other way from the rectangles, hence the flip. A part cut off by the
    // group cannot be touched.
    return Overlap(InPixels(rect), CurrentGroup().clip).Contains(Screen::FlipY(touch));
}

bool IsHeld(Rect rect) {
    const Layer& layer = PerRun<Layer>();
    // The pointer must still be over the control, so sliding off ends the pressed state and
    // sliding back restores it. The match is by pixels, so a control that moves in mid-press is no
    // longer held.
    return layer.held == InPixels(rect) && Input::OwnerOf(layer.heldFinger) == TouchOwner::Immediate &&
           Covers(rect, Input::PointerPosition());
}

// True on the release of a press that began on the rectangle and belongs to `owner`.
bool TakesTap(Rect rect, TouchOwner owner) {
    Layer& layer = PerRun<Layer>();
    GuiEvent& event = GuiEvent::Current();
    // A used event is refused, so where controls overlap, the first one called takes the press.
    if (event.type != GuiEvent::Type::Input || event.used || !layer.pass.enabled) return false;
    if (Input::OwnerOf(event.input.finger) != owner || !Covers(rect, event.input.position)) return false;

    // The press only marks the control and returns false. The tap is reported on release, and only
    // if the same finger lifts over the same rectangle.
    if (event.input.kind == InputEvent::Kind::Down) {
        layer.held = InPixels(rect);
        layer.heldFinger = event.input.finger;
        event.used = true;
    } else if (event.input.kind == InputEvent::Kind::Up && layer.held == InPixels(rect) &&
               layer.heldFinger == event.input.finger) {
        event.used = true;
        return true;
    }
    return false;
}

}  // namespace

void SetScale(Vec2 pixelsPerUnit) {
    PerRun<Layer>().pass.scale = pixelsPerUnit;
}

void SetDepth(int depth) {
    PerRun<Layer>().pass.depth = depth;
}

void SetEnabled(bool enabled) {
    PerRun<Layer>().pass.enabled = enabled;
}

void DrawTexture(Rect rect, const Sprite& picture) {
    if (picture) Record(rect, picture, {}, {}, kWhite, false);
}

void Label(Rect rect, std::string_view text, const TextStyle& style, Color color) {
    Record(rect, {}, text, style, color, false);
}

bool Button(Rect rect, std::string_view text, const Style& style) {
    Record(rect, style.active && IsHeld(rect) ? style.active : style.normal, text, kControlText, kWhite, true);
    return TakesTap(rect, TouchOwner::Immediate);
}

bool WorldButton(Rect rect) {
    // Nothing is recorded, so IsControlAt does not see this rectangle.
    return TakesTap(rect, TouchOwner::World);
}

bool RepeatButton(Rect rect, std::string_view text, const Style& style) {
    // Button's answer is dropped, but the call is needed because it draws the control and marks it
    // as held. The result is then true once for each Paint event while the press lasts.
    Button(rect, text, style);
    return IsPainting() && IsHeld(rect);
}

bool Toggle(Rect rect, bool value, std::string_view text, const Sprite& face) {
    // A tap flips the value and no tap returns it as it was: true != true is false, false != true
    // is true.
    return Button(rect, text, {face, {}}) != value;
}

void BeginGroup(Rect rect) {
    const Rect pixels = InPixels(rect);
    // The clip is cut to that of the enclosing group, so a nested group cannot show outside its
    // parent.
    const Group group{pixels.Min(), Overlap(pixels, CurrentGroup().clip)};
    PerRun<Layer>().pass.groups.push_back(group);
}

void EndGroup() {
    std::vector<Group>& groups = PerRun<Layer>().pass.groups;
    // An extra call does nothing, and a group left open ends when the next event resets the pass.
    if (!groups.empty()) groups.pop_back();
}

const std::vector<Item>& Items() {
    return PerRun<Layer>().items;
}

bool IsControlAt(Vec2 pixel) {
    // The answer comes from the last items recorded, so no control is found between a Layout event
    // and the Paint event that refills the list.
    return std::ranges::any_of(Items(), [&](const Item& item) {
        return item.isControl && item.enabled && Overlap(item.rect, item.clip).Contains(pixel);
    });
}

}  // namespace wick::ui::immediate
