/*
 * Moves vertices and indices into GL buffers and points the shader attributes at them, ready for
 * Draw. Meshes get lasting buffers, uploaded when first bound and stored with the mesh, while
 * posed and transient vertices refill buffers that belong to Geometry. Everything goes through
 * GL's current bindings, so a draw uses whatever was bound last, and each Bind call must come
 * right before the draws that rely on it.
 */
#include "engine/render/gl/geometry.h"

#include <cstddef>
#include <vector>

namespace wick::render::gl {
namespace {

enum Attribute : GLuint { kPosition, kNormal, kUv, kColor };  // as Common.glsl places them

// The levels stand in the same order as those of the mesh data, so one index serves both.
struct MeshCopy : DeviceCopy {
    struct Level {
        Buffer vertices;
        Buffer indices;
    };
    std::vector<Level> levels;
};

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): as GL takes offsets
}

template <class T>
void Fill(GLenum target, const Buffer& buffer, std::span<const T> values, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), usage);
}

void Point(Attribute attribute, int count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0. Floats pass
    // unchanged.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, stride, BufferOffset(offset));
}

void PointAtVertices() {
    Point(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Point(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Point(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Point(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

std::unique_ptr<MeshCopy> Upload(const MeshData& mesh, const ContextToken& context) {
    auto copy = std::make_unique<MeshCopy>();
    for (const MeshLevel& level : mesh.levels) {
        copy->levels.push_back({Buffer(context), Buffer(context)});
        Fill(GL_ARRAY_BUFFER, copy->levels.back().vertices, std::span(level.vertices), GL_STATIC_DRAW);
        Fill(GL_ELEMENT_ARRAY_BUFFER, copy->levels.back().indices, std::span(level.indices), GL_STATIC_DRAW);
    }
    return copy;
}

}  // namespace

Geometry::Geometry(ContextToken context)
    : context_(std::move(context)), posed_(context_), transientVertices_(context_), transientIndices_(context_) {}

void Geometry::BindMesh(const Mesh& mesh, std::size_t level) {
    const auto buffers = [&]() -> const MeshCopy::Level& {
        return static_cast<const MeshCopy&>(*mesh.deviceCopy.copy).levels[level];
    };
    // Uploads when the mesh has no copy yet, or when its copy belongs to a device that is gone and
    // whose buffer names mean nothing here. The lambda looks the buffers up anew each time, so the
    // lines below see the fresh copy. The level must exist in the mesh.
    if (!mesh.deviceCopy.copy || !buffers().vertices.IsAlive()) mesh.deviceCopy.copy = Upload(mesh.Data(), context_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers().vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers().indices.Name());
    PointAtVertices();
}

void Geometry::UploadPosed(std::span<const Vertex> vertices) {
    // Fills the buffer without moving the attributes, so a mesh bound earlier still draws its own
    // vertices until BindPosed.
    Fill(GL_ARRAY_BUFFER, posed_, vertices, GL_STREAM_DRAW);
}

void Geometry::BindPosed() {
    // The index buffer is left as it is, so the indices must be bound beforehand. They count from
    // the start of the posed buffer: index 0 is the first vertex uploaded.
    glBindBuffer(GL_ARRAY_BUFFER, posed_.Name());
    PointAtVertices();
}

void Geometry::BindTransient(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    Fill(GL_ARRAY_BUFFER, transientVertices_, vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, transientIndices_, indices, GL_STREAM_DRAW);
    PointAtVertices();
}

void Geometry::BindTransient(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices) {
    Fill(GL_ARRAY_BUFFER, transientVertices_, vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, transientIndices_, indices, GL_STREAM_DRAW);
    // GL fills in the missing components of a two-component position, with z as 0 and w as 1.
    Point(kPosition, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, position));
    Point(kUv, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, uv));
    Point(kColor, 4, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, color));
    // Left enabled, the normal would still be fetched from where an earlier bind pointed it,
    // perhaps beyond the end of that buffer. Point enables it again when a full Vertex is next
    // bound.
    glDisableVertexAttribArray(kNormal);
}

void Geometry::BindTransient(std::span<const glm::vec2> positions, std::span<const std::uint32_t> indices) {
    Fill(GL_ARRAY_BUFFER, transientVertices_, positions, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, transientIndices_, indices, GL_STREAM_DRAW);
    Point(kPosition, 2, GL_FLOAT, sizeof(glm::vec2), 0);
    for (const Attribute unused : {kNormal, kUv, kColor}) glDisableVertexAttribArray(unused);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) {
    // GL wants the offset in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

void Geometry::DrawWhole(const Mesh& mesh) {
    BindMesh(mesh, 0);
    Draw(0, mesh.Data().levels.front().indices.size());
}

}  // namespace wick::render::gl
