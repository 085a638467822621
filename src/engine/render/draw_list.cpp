/*
 * Gathers flat triangles into shared vertex and index arrays, cut into batches by texture and clip
 * rectangle. Quads and rectangles all pass through AddTriangles, which applies the clip on top of
 * the stack.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace wick::render {
namespace {

constexpr float kUnclippedSize = 65536;

Rect Intersection(Rect a, Rect b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet would give a negative size: a right edge of 10 and a left edge
    // of 20 give -10, held at 0. AddTriangles then drops whatever is drawn under that clip.
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

}  // namespace

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const Vertex2D> vertices,
                            std::span<const std::uint32_t> indices) {
    const Rect clip = CurrentClip();
    if (indices.empty() || clip.width <= 0 || clip.height <= 0) return;

    // Only the last batch may grow. Joining an earlier one with the same texture would draw these
    // triangles beneath those added in between.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip)
        batches_.push_back({texture, clip, static_cast<std::uint32_t>(indices_.size()), 0});
    batches_.back().indexCount += static_cast<std::uint32_t>(indices.size());

    // Taken before the vertices are appended, to turn the caller's indices into indices of the
    // whole list: with 4 vertices present, index 2 becomes 6.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) indices_.push_back(first + index);
}

void DrawList::AddQuad(const TexturePtr& texture, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c,
                       const Vertex2D& d) {
    // Two triangles that share the diagonal from a to c.
    constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    const Vertex2D corners[] = {a, b, c, d};
    AddTriangles(texture, corners, kIndices);
}

void DrawList::AddRect(const TexturePtr& texture, Rect rect, Color color, Rect uv) {
    const auto corner = [&](float across, float down) {
        return Vertex2D{{rect.x + rect.width * across, rect.y + rect.height * down},
                        {uv.x + uv.width * across, uv.y + uv.height * down},
                        color};
    };
    AddQuad(texture, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

void DrawList::PushClip(Rect rect) {
    // Each entry is already cut by those below it, so the top one alone is the full clip.
    clips_.push_back(Intersection(CurrentClip(), rect));
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    // Drops clips that were never popped, so that they do not cut what is added next.
    clips_.clear();
}

Rect DrawList::CurrentClip() const {
    return clips_.empty() ? Rect{0, 0, kUnclippedSize, kUnclippedSize} : clips_.back();
}

}  // namespace wick::render
