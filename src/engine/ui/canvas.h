#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/placement.h"

namespace wick::ui {

/// The immediate-mode layer lies above the canvases of a lower order than this.
inline constexpr int kImmediateOrder = 1000;

/// A box as it stands in the window.
struct Placed {
    Ref<Box> box;
    Placement placement;
    Rect clip;  // pixels
    Color tint;
    float restingScale = 1;  // pixels per unit, tweens left out
    bool takesInput = true;

    /// The pixels of it that show.
    Rect Visible() const { return Overlap(placement.Bounds(box->area.Size()), clip); }
};

/// The root of a tree of boxes. It fills the window and is scaled so that all of `referenceSize` fits: a wider or
/// taller window gives it more units that way. Nothing is laid out until it is drawn, touched or asked for.
class Canvas : public Component {
public:
    /// Pixels per canvas unit.
    float Scale() const;
    /// Lays out the active boxes, and lists them from the bottom up.
    std::vector<Placed> Arrange();

    /// The live canvases, lowest first.
    static std::vector<Ref<Canvas>> All();

    Vec2 referenceSize{1280, 720};
    int sortOrder = 0;
    /// For what lies over the game while its input is withheld, such as an advert.
    bool takesWithheldInput = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Brings the `area` of every active box of the node's canvas up to date.
void ArrangeCanvasOf(const Node& node);

}  // namespace wick::ui
