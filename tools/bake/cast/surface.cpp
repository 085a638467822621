/*
 * Turns a part into triangle meshes, one for each level of detail. The solids are traced once at
 * full fineness; that mesh is then simplified step by step, and normals and bone weights are
 * worked out afresh from the part's distance function for the vertices that remain. Simplification
 * sees a copy swollen at the joints, but the finished vertices take their places from the
 * unswollen mesh.
 */
#include "bake/cast/surface.h"

#include <meshoptimizer.h>

#include <map>

namespace wick::bake {
namespace {

constexpr float kJointBulge = 0.03f;
constexpr float kFaintestWeight = 0.03f;

/// The slope of the distance, taken across `step`.
Vec3 NormalAt(const Part& part, Vec3 point, float step) {
    Vec3 slope;
    for (const Vec3 axis : {kRight, kUp, kForward}) {
        slope += axis * (part.DistanceTo(point + axis * step) - part.DistanceTo(point - axis * step));
    }
    return slope.Normalized();
}

/// A point belongs to the bones whose solids are nearest.
render::SkinWeights WeightsAt(const Part& part, Vec3 point) {
    std::map<int, float> pulls;
    // Only added solids have a say; cuts and keeps shape the surface without pulling it to a bone.
    for (const Solid& solid : part.solids) {
        if (solid.use != Solid::Use::Add) continue;
        // With a softness of 0.015, a bone 0.015 farther off pulls 0.37 times as hard, which gives
        // weights of 0.73 and 0.27. The cap of 60 keeps a far point's pull above 0, so that
        // `total` can be divided by.
        const float pull = std::exp(-std::min(solid.DistanceTo(point) / part.softness, 60.0f));
        // The strongest pull counts, not the sum, so a bone doesn't win by having many solids.
        pulls[solid.bone] = std::max(pulls[solid.bone], pull);
    }
    std::vector<std::pair<float, int>> ranked;
    ranked.reserve(pulls.size());
    for (const auto& [bone, pull] : pulls) ranked.emplace_back(pull, bone);
    std::ranges::sort(ranked, std::greater{});

    render::SkinWeights skin;
    float total = 0;
    for (std::size_t i = 0; i < std::min(ranked.size(), skin.bones.size()); ++i) {
        if (ranked[i].first < ranked[0].first * kFaintestWeight) break;
        skin.bones[i] = static_cast<std::uint8_t>(ranked[i].second);
        total += skin.weights[i] = ranked[i].first;
    }
    for (float& weight : skin.weights) weight /= total;
    return skin;
}

/// The surface with a swelling at every joint. A straight limb would otherwise lose the vertices that it bends by.
std::vector<Vec3> SwollenAtJoints(const Part& part, const Surface& fine) {
    std::vector<Vec3> positions = fine.positions;
    const float bulge = std::min(kJointBulge, part.softness * 2);
    for (Vec3& position : positions) {
        // 0 where one bone holds the vertex alone, 0.5 where two share it evenly; with a `bulge`
        // of 0.03 that moves it 0.015 outwards.
        const float shared = 1 - WeightsAt(part, position).weights[0];
        if (shared > 0) position += NormalAt(part, position, part.cell * 3) * (shared * bulge);
    }
    return positions;
}

std::vector<std::uint32_t> Simplify(const std::vector<std::uint32_t>& indices, const std::vector<Vec3>& positions,
                                    int triangles) {
    const std::size_t wanted = std::min<std::size_t>(triangles * 3, indices.size());
    // meshoptimizer may write as many indices as it was given, so the buffer starts at full size
    // and is cut to the count it answers. The error limit of 1 is wide, which leaves the triangle
    // count as the main goal.
    std::vector<std::uint32_t> kept(indices.size());
    kept.resize(meshopt_simplify(kept.data(), indices.data(), indices.size(), &positions[0].x, positions.size(),
                                 sizeof(Vec3), wanted, 1, 0, nullptr));
    return kept;
}

Surface Finish(const Part& part, const Surface& fine, const std::vector<std::uint32_t>& indices, int level) {
    Surface surface;
    std::map<std::uint32_t, std::uint32_t> renumbered;
    for (const std::uint32_t index : indices) {
        // A new vertex gets the number of the slot that it is about to fill, so the surface holds
        // only vertices still in use.
        const auto [entry, isNew] = renumbered.try_emplace(index, surface.positions.size());
        surface.indices.push_back(entry->second);
        if (!isNew) continue;
        const Vec3 position = fine.positions[index];
        surface.positions.push_back(position);
        // Coarser levels take the slope over a wider step: 2, 4 and 6 cells.
        surface.normals.push_back(NormalAt(part, position, part.cell * static_cast<float>(2 + level * 2)));
        surface.skin.push_back(WeightsAt(part, position));
    }
    return surface;
}

}  // namespace

std::array<Surface, kLevelsOfDetail> MeshPart(const Part& part) {
    const Surface fine = TraceSolids(part);
    const std::vector<Vec3> swollen = SwollenAtJoints(part, fine);

    std::array<Surface, kLevelsOfDetail> levels;
    std::vector<std::uint32_t> indices = fine.indices;
    // Each level is simplified from the one before, and the first level with 0 triangles ends the
    // loop, leaving it and the later ones empty.
    for (int level = 0; level < kLevelsOfDetail && part.triangles[level] > 0; ++level) {
        // A part made of wires alone has no indices, and Simplify needs at least one position.
        // Wires are added after Finish, on top of the triangle count.
        if (!indices.empty()) indices = Simplify(indices, swollen, part.triangles[level]);
        levels[level] = Finish(part, fine, indices, level);
        AppendWires(levels[level], part, level);
    }
    return levels;
}

}  // namespace wick::bake
