#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/texture.h"

namespace wick::render {

struct Vertex2D {
    Vec2 position;  // window pixels from the top left
    Vec2 uv;        // (0, 0) is the top left of any texture, render targets included
    Color color;    // multiplies the texture; straight alpha
};

/// Flat triangles drawn above the cameras, in the order given. Edges are not smoothed: feather slanted ones.
class DrawList {
public:
    /// Neighbouring triangles that share a texture and a clip rectangle.
    struct Batch {
        TexturePtr texture;
        Rect clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Without a texture the triangles take their vertices' colour. `indices` count from the first of `vertices`.
    void AddTriangles(const TexturePtr& texture, std::span<const Vertex2D> vertices,
                      std::span<const std::uint32_t> indices);
    /// Corners in order around the quad.
    void AddQuad(const TexturePtr& texture, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Vertex2D& d);
    void AddRect(const TexturePtr& texture, Rect rect, Color color, Rect uv = {0, 0, 1, 1});

    /// Until the matching pop, triangles show only inside `rect` and the rectangles pushed before it.
    void PushClip(Rect rect);
    void PopClip();

    void Clear();

    const std::vector<Vertex2D>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    Rect CurrentClip() const;

    std::vector<Vertex2D> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
};

}  // namespace wick::render
