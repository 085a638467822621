#pragma once

#include "engine/base/maths.h"
#include "engine/scene/node.h"
#include "engine/ui/text_style.h"

namespace wick::ui {

/// How a tween displaces a box from its place in the layout.
struct Motion {
    Vec2 shift;
    float scale = 1;
    float rotation = 0;  // degrees clockwise
    float opacity = 1;
};

/// The rectangle of a node of the interface, in canvas units with y downwards. By default it fills its parent.
class Box final : public Component {
public:
    /// Pins the box's own `anchor` to the same place of its parent, `offset` away.
    void Place(Anchor anchor, Vec2 offset, Vec2 extent);
    /// Follows the parent's edges, this far inside each.
    void Fill(float left, float top, float right, float bottom);

    /// `size`, with what is fitted to the content measured. Text wraps at `width`.
    Vec2 WantedSize(float width) const;
    /// Where the anchors put it in a parent of that size.
    Rect AnchoredIn(Vec2 parentSize) const;

    Vec2 anchorMin{0, 0}, anchorMax{1, 1};  // shares of the parent
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;  // of the pivot, from the anchors
    Vec2 size;      // beyond the span of the anchors
    bool fitWidth = false, fitHeight = false;
    float grow = 0;  // its share of the room left over in a row or column

    // These hold for the children too.
    float scale = 1;
    float rotation = 0;  // degrees clockwise
    float opacity = 1;
    Motion motion;
    bool clips = false;
    bool takesInput = true;

    /// Touches go no further down, even where there is no control.
    bool blocksTouches = false;

    /// In the parent, as last arranged.
    Rect area;
};

}  // namespace wick::ui
