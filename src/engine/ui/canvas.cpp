/*
 * Lays out trees of boxes as flat lists that run from the bottom box to the top one. Arrange sizes
 * the root box from the window and the scale, then Place walks down the tree, multiplying tints
 * and narrowing clips on the way. Enabled canvases are kept in a list for the run, from which All
 * returns a sorted copy.
 */
#include "engine/ui/canvas.h"

#include "engine/base/per_run.h"
#include "engine/scene/input.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/widget.h"

namespace wick::ui {
namespace {

struct LiveCanvases {
    std::vector<Ref<Canvas>> canvases;
};

// A box turns and scales about its middle.
Placement PlacementOf(const Box& box, const Placement& parent) {
    const float angle = (box.rotation + box.motion.rotation) * kDegToRad;
    const Vec2 xAxis = parent.Turn(Vec2{std::cos(angle), std::sin(angle)} * (box.scale * box.motion.scale));
    const Placement centred{parent.ToWindow(box.area.Centre() + box.motion.shift), xAxis};
    return {centred.ToWindow(-box.area.Size() / 2), xAxis};
}

void Place(Box& box, Placed inherited, std::vector<Placed>& list) {
    Placed placed = inherited;
    placed.box = box;
    placed.placement = PlacementOf(box, inherited.placement);
    placed.tint.a *= box.opacity * box.motion.opacity;
    placed.takesInput = inherited.takesInput && box.takesInput;
    // The clip still holds the inherited one here, so a clipping box can narrow it but not widen
    // it.
    if (box.clips) placed.clip = placed.Visible();

    const std::vector<Box*> children = ActiveChildBoxes(box.node());
    // Areas are set before the widgets arrange and are read only when the children are placed
    // below, so a change that a widget makes to them counts.
    for (Box* child : children) child->area = child->AnchoredIn(box.area.Size());
    ForEachWidget(box.node(), [&](Widget& widget) {
        placed.tint = placed.tint * widget.Tint();
        widget.Arrange(box.area.Size());
    });
    // A parent goes in before its children and so lies beneath them.
    list.push_back(placed);
    for (Box* child : children) Place(*child, placed, list);
}

}  // namespace

float Canvas::Scale() const {
    // A 1600 by 720 window with the default reference gives min(1.25, 1) = 1, so the root is 1600
    // by 720 units. The floor keeps the divisions in Arrange finite when the window has no size.
    return std::max(std::min(Screen::Size().x / referenceSize.x, Screen::Size().y / referenceSize.y), 0.01f);
}

std::vector<Placed> Canvas::Arrange() {
    const float scale = Scale();
    const Vec2 window = Screen::Size();
    Box& root = node().GetOrAdd<Box>();
    root.area = {0, 0, window.x / scale, window.y / scale};

    std::vector<Placed> list;
    const bool takesInput = takesWithheldInput || !Input::IsWithheld();
    Place(root, {{}, {{}, {scale, 0}}, {0, 0, window.x, window.y}, kWhite, scale, takesInput}, list);
    return list;
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> canvases = PerRun<LiveCanvases>().canvases;
    // The sort is stable, so canvases of equal order stay in the order they were enabled.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->sortOrder; });
    return canvases;
}

void Canvas::OnEnable() {
    PerRun<LiveCanvases>().canvases.emplace_back(this);
    PerRun<TouchRouter>();
}

void Canvas::OnDisable() {
    std::erase(PerRun<LiveCanvases>().canvases, Ref(this));
}

void ArrangeCanvasOf(const Node& node) {
    if (const Ref<Canvas> canvas = node.GetInParents<Canvas>()) canvas->Arrange();
}

}  // namespace wick::ui
