#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh.h"

namespace wick::render::gl {

/// Feeds vertices and indices to the draws that follow.
class Geometry {
public:
    explicit Geometry(ContextToken context);

    void BindMesh(const Mesh& mesh, std::size_t level);

    /// Vertices that change every frame, which stand in for those of the mesh that is bound.
    void UploadPosed(std::span<const Vertex> vertices);
    void BindPosed();

    /// Triangles that are drawn once.
    void BindTransient(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void BindTransient(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices);
    void BindTransient(std::span<const glm::vec2> positions, std::span<const std::uint32_t> indices);

    static void Draw(std::size_t firstIndex, std::size_t indexCount);
    /// Draws every triangle of a mesh's finest level.
    void DrawWhole(const Mesh& mesh);

private:
    ContextToken context_;
    Buffer posed_;
    Buffer transientVertices_;
    Buffer transientIndices_;
};

}  // namespace wick::render::gl
