/*
 * Builds triangles for the draw list from shapes given in the units of a box. Fill, Stroke and
 * Glow each describe their edge as rings around the outline, with an alpha for each ring, and
 * AddRings joins neighbouring rings into bands across which the alpha fades. VertexAt applies the
 * paint, the tint and the placement to the vertices of shapes, while AddGlyphs places text itself
 * so that it can align it to whole pixels.
 */
#include "engine/ui/painter.h"

#include "engine/base/per_run.h"
#include "engine/scene/input.h"
#include "engine/ui/font/glyph_atlas.h"
#include "engine/ui/font/text_layout.h"

namespace wick::ui {
namespace {

constexpr float kHalfPixel = 0.5f;
constexpr float kShadowDropEms = 0.05f;
constexpr float kShadowAlpha = 0.6f;

// The step that moves both edges at a corner outwards by one unit.
Vec2 Mitre(const Outline& outline, size_t i) {
    // The outline runs clockwise with y down, so this quarter turn points outwards: a top edge {1,
    // 0} gives {0, -1}.
    const auto outward = [](Vec2 edge) { return Vec2{edge.y, -edge.x}.Normalized(); };
    const Vec2 before = outward(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
    const Vec2 after = outward(outline[(i + 1) % outline.size()] - outline[i]);
    // At a square corner the normals {0, -1} and {1, 0} give the step {1, -1}. The floor of 0.25
    // keeps the step bounded where the edges nearly fold back and the divisor would approach zero.
    return (before + after) / std::max(1 + Dot(before, after), 0.25f);
}

}  // namespace

Outline RoundedOutline(Rect rect, float radius, float slant) {
    const float lean = slant * rect.height;
    radius = Clamp(radius, 0.0f, std::min(rect.width - std::abs(lean), rect.height) / 2);
    // A radius of 12 gives 4 steps, so 5 points a corner; a radius of 0 gives one point.
    const int steps = radius <= 0 ? 0 : Clamp(RoundToInt(radius / 3), 2, 14);
    // Half the lean is kept free on either side, because the shear below moves the top and the
    // foot by that much in opposite directions.
    const Vec2 low = rect.Min() + Vec2{radius + std::abs(lean) / 2, radius};
    const Vec2 high = rect.Max() - Vec2{radius + std::abs(lean) / 2, radius};
    const Vec2 centres[] = {low, {high.x, low.y}, high, {low.x, high.y}};

    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // The first corner is the top left, whose arc runs from half a turn (left) to three
            // quarters (up, as y points down).
            const float angle = (corner + 2 + static_cast<float>(step) / std::max(steps, 1)) * kPi / 2;
            Vec2 point = centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius;
            point.x += slant * (rect.Centre().y - point.y);
            // Arcs meet when the radius is half a side. The repeated point is dropped because an
            // edge of no length has no direction for Mitre to use.
            if (outline.empty() || Distance(point, outline.back()) > 0.01f) outline.push_back(point);
        }
    }
    if (outline.size() > 1 && Distance(outline.front(), outline.back()) <= 0.01f) outline.pop_back();
    return outline;
}

render::Vertex2D Painter::VertexAt(Vec2 point, const Paint& paint, float alpha) const {
    const Vec2 share{(point.x - paint.area.x) / paint.area.width, (point.y - paint.area.y) / paint.area.height};
    const Color color = Lerp(paint.top, paint.foot, share.y) * tint_;
    return {placement_.ToWindow(point), paint.uv.Min() + share * paint.uv.Size(), color.WithAlpha(color.a * alpha)};
}

void Painter::AddRings(const Outline& outline, const Paint& paint, std::span<const Ring> rings, bool filled) {
    const auto corners = static_cast<std::uint32_t>(outline.size());
    if (corners < 3) return;

    std::vector<render::Vertex2D> vertices;
    for (const Ring& ring : rings) {
        // Outsets are in pixels, so dividing by the scale keeps a soft edge equally wide on the
        // screen at any size of the box.
        const float outset = ring.outset / placement_.Scale();
        for (size_t i = 0; i < corners; ++i) {
            vertices.push_back(VertexAt(outline[i] + Mitre(outline, i) * outset, paint, ring.alpha));
        }
    }
    std::vector<std::uint32_t> indices;
    // A fan from corner 0 fills the innermost ring, which is right only for a convex outline. Four
    // corners and two rings give 2 triangles here and 8 in the band below.
    for (std::uint32_t i = 2; filled && i < corners; ++i) indices.insert(indices.end(), {0, i - 1, i});
    for (std::uint32_t inner = 0; inner + corners < vertices.size(); inner += corners) {
        for (std::uint32_t i = 0; i < corners; ++i) {
            const std::uint32_t a = inner + i, b = inner + (i + 1) % corners;
            indices.insert(indices.end(), {a, b, b + corners, a, b + corners, a + corners});
        }
    }
    list_.AddTriangles(paint.texture, vertices, indices);
}

void Painter::Fill(const Outline& outline, const Paint& paint) {
    // The alpha falls from 1 to 0 over one pixel, centred on the true edge.
    constexpr Ring kRings[] = {{-kHalfPixel, 1}, {kHalfPixel, 0}};
    AddRings(outline, paint, kRings, true);
}

void Painter::FillRect(const Paint& paint) {
    const Vec2 low = paint.area.Min(), high = paint.area.Max();
    list_.AddQuad(paint.texture, VertexAt(low, paint), VertexAt({high.x, low.y}, paint), VertexAt(high, paint),
                  VertexAt({low.x, high.y}, paint));
}

void Painter::FillSweep(const Paint& paint, float share) {
    constexpr float kEighth = 1.0f / 8;  // so that every corner is a vertex
    const auto onEdge = [&](float turns) {
        const Vec2 direction{std::sin(turns * 2 * kPi), -std::cos(turns * 2 * kPi)};
        // Dividing by the larger part moves the direction from the circle onto the square: an
        // eighth of a turn, {0.71, -0.71}, becomes {1, -1}, the top right corner.
        const Vec2 reach = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return VertexAt(paint.area.Centre() + reach * paint.area.Size() / 2, paint);
    };
    // A share of 0.3 takes three slices, the last cut short from 0.25 to 0.3; a share of 0 draws
    // nothing.
    for (int slice = 0; slice * kEighth < share; ++slice) {
        const render::Vertex2D vertices[] = {VertexAt(paint.area.Centre(), paint), onEdge(slice * kEighth),
                                             onEdge(std::min((slice + 1) * kEighth, share))};
        constexpr std::uint32_t kIndices[] = {0, 1, 2};
        list_.AddTriangles(paint.texture, vertices, kIndices);
    }
}

void Painter::Stroke(const Outline& outline, float width, Color color) {
    const float pixels = std::max(width * placement_.Scale(), 1.0f);
    // A line of 3 pixels has rings at -3.5, -2.5, -0.5 and 0.5: a pixel of fade on each side of a
    // solid middle.
    const Ring rings[] = {{-pixels - kHalfPixel, 0}, {-pixels + kHalfPixel, 1}, {-kHalfPixel, 1}, {kHalfPixel, 0}};
    // Both colours are alike, so the place within the area does not matter; the unit area only
    // keeps VertexAt from dividing by zero.
    AddRings(outline, {{0, 0, 1, 1}, color, color}, rings, false);
}

void Painter::Glow(const Outline& outline, float reach, Color color) {
    const float pixels = reach * placement_.Scale();
    const Ring rings[] = {{-pixels / 2, 1}, {pixels / 3, 0.3f}, {pixels, 0}};
    AddRings(outline, {{0, 0, 1, 1}, color, color}, rings, false);
}

void Painter::Write(const TextLayout& layout, const TextStyle& style, Color color) {
    if (style.shadow) {
        // Size 60 drops the shadow by 3 units, while size 20 would give 1 and is raised to 1.5.
        const float drop = Clamp(layout.size * kShadowDropEms, 1.5f, 5.0f);
        AddGlyphs(layout, style, {0, drop}, kBlack.WithAlpha(color.a * kShadowAlpha), false);
    }
    AddGlyphs(layout, style, {}, color, true);
}

void Painter::AddGlyphs(const TextLayout& layout, const TextStyle& style, Vec2 offset, Color color, bool obeyTags) {
    // The glyph size comes from the resting scale, so a tween stretches the glyphs already in the
    // atlas through `texels` instead of asking for a new size each frame.
    const int emPixels = std::max(RoundToInt(layout.size * restingScale_), 1);
    const bool atRest = placement_.xAxis == Vec2{restingScale_, 0};
    const Placement texels{{}, atRest ? Vec2{1, 0} : placement_.xAxis / restingScale_};
    const float margin = 2 * layout.size * placement_.Scale();
    GlyphAtlas& atlas = PerRun<GlyphAtlas>();

    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        Vec2 pen = placement_.ToWindow(glyph.pen + offset);
        if (pen.y < -margin || pen.y > Screen::Size().y + margin) continue;
        int shift = 0;
        if (atRest) {
            // The fraction of x picks a glyph drawn with that shift, and the pen then goes to a
            // whole pixel. With 4 steps, x = 10.6 would give shift 2 at pixel 10. Turned or scaled
            // text skips this, since its texels do not match pixels anyway.
            shift = static_cast<int>((pen.x - std::floor(pen.x)) * GlyphAtlas::kShiftSteps);
            pen = {std::floor(pen.x), std::round(pen.y)};
        }
        const auto [pixels, uv] = atlas.Find({layout.font, glyph.id, emPixels, shift, style.slanted});
        if (IsEmpty(pixels)) continue;

        // A tag's colour replaces the text's but still takes its alpha, so that coloured words
        // fade along with the rest. The shadow passes false and stays black.
        const Color shown = (obeyTags && glyph.color ? *glyph.color * kWhite.WithAlpha(color.a) : color) * tint_;
        const auto corner = [&](Vec2 share) {
            return render::Vertex2D{pen + texels.Turn(pixels.Min() + share * pixels.Size()),
                                    uv.Min() + share * uv.Size(), shown};
        };
        list_.AddQuad(atlas.Texture(), corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
    }
}

}  // namespace wick::ui
