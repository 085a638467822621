/*
 * Turns meshes into bytes and back. EncodeMesh and DecodeMesh go through the same fields in the
 * same order, so a change to one needs its match in the other. Decoding consumes the front of a
 * view step by step, and gives up at the first level that is cut short or whose indices point
 * outside its arrays.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>
#include <cstring>

#include "engine/storage/files.h"

// A mesh file is the signature, the number of levels, and for each level its screen height and its four arrays, each
// a count and the elements as they lie in memory. Files are baked on the machine that reads them.
namespace wick::render {
namespace {

// Elements are stored as raw memory, so a changed layout of Vertex, SkinWeights or SubMesh needs a
// new signature; otherwise older files would be misread.
constexpr std::string_view kSignature = "WMESH001";

template <class T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <class T>
void PutArray(std::string& out, const std::vector<T>& values) {
    Put(out, static_cast<std::uint32_t>(values.size()));
    for (const T& value : values) Put(out, value);
}

// Advances the view only on success. The copy is needed because a value may lie at an unaligned
// address.
template <class T>
bool Take(std::string_view& in, T& value) {
    if (in.size() < sizeof(T)) return false;
    std::memcpy(&value, in.data(), sizeof(T));
    in.remove_prefix(sizeof(T));
    return true;
}

template <class T>
bool TakeArray(std::string_view& in, std::vector<T>& values) {
    std::uint32_t count = 0;
    // Checked before the resize, so a damaged count cannot ask for huge memory, and by division,
    // so it cannot overflow. With 100 bytes left, 25 four-byte indices fit and a count of 26 is
    // refused.
    if (!Take(in, count) || in.size() / sizeof(T) < count) return false;
    values.resize(count);
    for (T& value : values) Take(in, value);
    return true;
}

bool IsConsistent(const MeshLevel& level) {
    const auto namesVertex = [&](std::uint32_t index) { return index < level.vertices.size(); };
    const auto namesIndices = [&](const SubMesh& part) {
        // Widened before adding, since two large 32-bit values could wrap round and seem to fit.
        return part.indexCount % 3 == 0 && std::size_t{part.firstIndex} + part.indexCount <= level.indices.size();
    };
    return (level.skin.empty() || level.skin.size() == level.vertices.size()) &&
           std::ranges::all_of(level.indices, namesVertex) && std::ranges::all_of(level.subMeshes, namesIndices);
}

}  // namespace

void MeshLevel::AddSubMesh(const std::vector<std::uint32_t>& triangles, std::uint32_t materialSlot) {
    // Must come before the insert, because the old size is the first index: 12 indices added after
    // 6 give the range {6, 12}.
    subMeshes.push_back(
        {static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(triangles.size()), materialSlot});
    indices.insert(indices.end(), triangles.begin(), triangles.end());
}

std::string EncodeMesh(const MeshData& mesh) {
    std::string out(kSignature);
    Put(out, static_cast<std::uint32_t>(mesh.levels.size()));
    for (const MeshLevel& level : mesh.levels) {
        Put(out, level.minScreenHeight);
        PutArray(out, level.vertices);
        PutArray(out, level.skin);
        PutArray(out, level.indices);
        PutArray(out, level.subMeshes);
    }
    return out;
}

std::optional<MeshData> DecodeMesh(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    bytes.remove_prefix(kSignature.size());

    std::uint32_t levelCount = 0;
    if (!Take(bytes, levelCount)) return std::nullopt;
    MeshData mesh;
    // Levels are added one at a time rather than reserved, so a damaged count fails when the bytes
    // run out. Bytes after the last level are ignored.
    while (mesh.levels.size() < levelCount) {
        MeshLevel& level = mesh.levels.emplace_back();
        const bool whole = Take(bytes, level.minScreenHeight) && TakeArray(bytes, level.vertices) &&
                           TakeArray(bytes, level.skin) && TakeArray(bytes, level.indices) &&
                           TakeArray(bytes, level.subMeshes);
        if (!whole || !IsConsistent(level)) return std::nullopt;
    }
    return mesh;
}

bool WriteMesh(const MeshData& mesh, const std::filesystem::path& file) {
    return static_cast<bool>(WriteFileSafely(file, EncodeMesh(mesh)));
}

}  // namespace wick::render
