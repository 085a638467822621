#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/ui/widget.h"

namespace wick::ui {
class Text;
}

namespace wick::game {

/// A carousel of the box's active children, which fade and shrink away from its middle. It spins in when enabled,
/// follows a drag and snaps to an item. The first text in each item is overwritten with the item's number.
class RolloutGroup : public ui::Widget {
public:
    using Curve = std::function<float(float)>;
    using RollEvent = Event<Ref<Node>>;

    void SetLayoutHorizontal();
    void SetAnimate(bool state);
    void SetLoop(bool state);
    void SetSpeed(float speed) { speedFactor = speed; }
    void SetAccSeconds(float seconds) { acclerationTime = seconds; }
    void ResetScroll() { cursorX = 0; }
    void SetDefaultItem(Ref<Node> item) { defaultSelectedObject = item; }
    /// Adds one made from `itemTemplate`, under the last item's name. An empty group stays empty.
    void AddItem();
    /// The last item is never removed.
    void SubItem();
    void ScrollToItem(Ref<Node> item);
    /// Stops the list where it stands, spinning, coasting or scrolling, and focuses the item nearest its middle, so
    /// that the item in focus is the one that the player sees there.
    void StopOnNearest();
    float GetMaxContentLength();

    bool TakesDrags() const override { return true; }
    void OnBeginDrag() override;
    void OnDrag(const ui::Pointer& pointer) override;
    void OnEndDrag() override;

    /// From an item's distance from the middle, in half widths of the group, to its scale and opacity.
    Curve blendScale = [](float distance) { return 1 - 0.6f * Clamp01(distance); };
    /// From the spin's phase, 0 to 1, to a multiple of `speedFactor`.
    Curve accleration = [](float phase) { return phase; };
    float spacing = 0;
    float speedFactor = 0;      // canvas units a second
    float acclerationTime = 4;  // seconds
    float snapTime = 0.5f;      // seconds
    bool animate = false, loop = false, scale = false, clampCenter = false;
    Ref<ui::Text> log;
    RollEvent OnFocus, OutOfFocus;
    Ref<Node> curObjectInFocus, defaultSelectedObject;
    Template itemTemplate;
    /// Where the first item is, from the middle.
    float cursorX = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void CheckForDelegate(Node& item, float distance, float width);
    void SnapTowardsTarget();
    Routine RollIn();
    Routine ScrollTo(Ref<Node> item);

    bool bIsForceScrollTo = false, dragging = false, underInertia = false;
    float _velocity = 0;  // of the coasting, per frame
    float _time = 0;      // how fast that is changing
    float eTime = 0;      // the spin's phase
    float targX = 0;      // the cursor that centres the nearest item
    float snapVelocity = 0;
    RoutineHandle scrollRoutineRef;
};

}  // namespace wick::game
