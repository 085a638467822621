#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/placement.h"
#include "engine/ui/text_style.h"

namespace wick::ui {

struct TextLayout;

/// A convex outline, clockwise.
using Outline = std::vector<Vec2>;

/// A rectangle with round corners, its top leaning right of its foot by `slant` times its height.
Outline RoundedOutline(Rect rect, float radius, float slant);

/// What fills an outline: a colour that runs from the top of `area` to its foot, times the `uv` part of a texture.
struct Paint {
    Rect area;
    Color top, foot;
    render::TexturePtr texture;
    Rect uv{0, 0, 1, 1};
};

/// Turns the shapes and text of one box into triangles.
class Painter {
public:
    /// `restingScale` is pixels per unit with no tween at work, so that a moving text is not rasterised anew.
    Painter(render::DrawList& list, Placement placement, Color tint, float restingScale)
        : list_(list), placement_(placement), tint_(tint), restingScale_(restingScale) {}

    /// With a smooth edge.
    void Fill(const Outline& outline, const Paint& paint);
    /// The whole of the paint's area.
    void FillRect(const Paint& paint);
    /// That share of the paint's area, clockwise from twelve o'clock.
    void FillSweep(const Paint& paint, float share);
    /// A line of that width just inside the outline.
    void Stroke(const Outline& outline, float width, Color color);
    /// Fades from `color` just inside the outline to nothing `reach` beyond it.
    void Glow(const Outline& outline, float reach, Color color);
    void Write(const TextLayout& layout, const TextStyle& style, Color color);

private:
    struct Ring {
        float outset;  // pixels beyond the outline
        float alpha;
    };

    render::Vertex2D VertexAt(Vec2 point, const Paint& paint, float alpha = 1) const;
    void AddRings(const Outline& outline, const Paint& paint, std::span<const Ring> rings, bool filled);
    void AddGlyphs(const TextLayout& layout, const TextStyle& style, Vec2 offset, Color color, bool obeyTags);

    render::DrawList& list_;
    Placement placement_;
    Color tint_;
    float restingScale_;
};

}  // namespace wick::ui
