/*
 * Joins a model's pieces into one mesh with several levels of detail. For each level a new
 * LevelBuilder takes each piece's surface, mirrors it if asked, and gives its vertices texture
 * coordinates, normals, baked shade and, for a skinned model, bone weights. Triangles gather by
 * material slot until Finish turns each slot into a submesh. The shade is measured against the
 * part shapes, not the level's triangles, so it does not depend on how coarse the surface is.
 */
#include "bake/cast/assembly.h"

#include <map>

#include "engine/render/glm_bridge.h"

namespace wick::bake {
namespace {

// Shares of the view's height. A figure's bounds are about twice his height; a prop's are its own.
constexpr std::array<float, kLevelsOfDetail> kFigureLevelsFrom{0.62f, 0.16f, 0};
// In both lists the last entry is 0, so the last level has no lower limit of size.
constexpr std::array<float, kLevelsOfDetail> kPropLevelsFrom{0.06f, 0.02f, 0};

constexpr float kFlatSheetSize = 2;  // metres each way; the front is centred on its first quarter
constexpr float kHeadSheetBottom = 1.535f;
constexpr float kHeadSheetHeight = 0.32f;

// The most that shade takes away: a fully enclosed vertex keeps half its light.
constexpr float kDeepestShade = 0.5f;
constexpr float kSharpCrease = 0.45f;  // cosine between a face and a vertex normal that cannot serve it

Vec3 Reflected(Vec3 v, bool mirrored) {
    return mirrored ? v.WithX(-v.x) : v;
}

/// `facing` and `centre` are the triangle's, which decide the side of any seam that it lies on.
Vec2 TextureCoordinates(const Paint& paint, Vec3 point, Vec3 centre, Vec3 facing) {
    if (paint.kind == Paint::Kind::Swatch) return paint.at;
    if (paint.kind == Paint::Kind::Flat) {
        // A point at x 0.2 gives 0.1 here, so it lands at u 0.15 on the front and 0.85 on the
        // back. The back runs the other way, about 0.75.
        const float x = point.x / kFlatSheetSize;
        return {facing.z >= 0 ? 0.25f - x : 0.75f + x, point.y / kFlatSheetSize};
    }
    const auto bearing = [](Vec3 p) { return std::atan2(p.x, p.z) * kRadToDeg; };
    // Measuring from the centre's bearing keeps a triangle whole across the seam behind the head.
    // With the centre at 179 degrees, a corner at -178 counts as 182 and gets u -0.006; by its own
    // bearing it would get 0.994 and stretch the triangle over the whole sheet.
    const float degrees = bearing(centre) + DeltaAngle(bearing(centre), bearing(point));
    return {0.5f - degrees / 360, (point.y - kHeadSheetBottom) / kHeadSheetHeight};
}

class LevelBuilder {
public:
    LevelBuilder(const Model& model, const ShapeFile& shapes, const anim::Skeleton& skeleton)
        : model_(model), shapes_(shapes), skeleton_(skeleton) {}

    void Add(const Model::Piece& piece, const Surface& surface) {
        const Part& part = shapes_.parts[piece.part];
        // Indices mean something only within one surface, and a part may be used again mirrored,
        // so no vertex is shared between pieces.
        known_.clear();
        for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
            std::array corners{surface.indices[i], surface.indices[i + 1], surface.indices[i + 2]};
            // Reflection turns a triangle inside out, and swapping two corners restores its
            // winding.
            if (piece.mirrored) std::swap(corners[1], corners[2]);
            const auto at = [&](int corner) { return Reflected(surface.positions[corners[corner]], piece.mirrored); };
            // The factor of 100 does not alter the direction. It keeps the product of tiny edges
            // from vanishing: sides of 0.001 give 0.01 and not 0.000001.
            const Vec3 facing = Cross((at(1) - at(0)) * 100, (at(2) - at(0)) * 100).Normalized();
            const Vec3 centre = (at(0) + at(1) + at(2)) / 3;
            for (const std::uint32_t corner : corners) {
                trianglesBySlot_[part.materialSlot].push_back(Vertex(piece, surface, corner, centre, facing));
            }
        }
    }

    render::MeshLevel Finish(float minScreenHeight) {
        for (const auto& [slot, triangles] : trianglesBySlot_) level_.AddSubMesh(triangles, slot);
        level_.minScreenHeight = minScreenHeight;
        // This moves the level out, so a builder serves for one level only.
        return std::move(level_);
    }

private:
    std::uint32_t Vertex(const Model::Piece& piece, const Surface& surface, std::uint32_t index, Vec3 centre,
                         Vec3 facing) {
        const Paint& paint = shapes_.parts[piece.part].paint;
        const Vec3 position = Reflected(surface.positions[index], piece.mirrored);
        const Vec2 uv = TextureCoordinates(paint, position, centre, facing);
        Vec3 normal = Reflected(surface.normals[index], piece.mirrored);
        const bool creased = paint.kind != Paint::Kind::Wrapped && Dot(normal, facing) < kSharpCrease;
        // Leans the normal towards the face. The result suits this triangle alone, which is why a
        // creased vertex is not looked up or shared below.
        if (creased) normal = (normal * 0.6f + facing).Normalized();

        // The index that the new vertex will have, so it must be read before the push. Once it is
        // entered in known_, the vertex has to be added.
        const auto next = static_cast<std::uint32_t>(level_.vertices.size());
        if (!creased) {
            // The rounded u tells the sides of a seam apart: 0.15 and 0.85 make keys 15 and 85,
            // hence two vertices. v needs no place in the key, as it does not depend on the side.
            const auto [entry, isNew] = known_.try_emplace({index, RoundToInt(uv.x * 100)}, next);
            if (!isNew) return entry->second;
        }
        const Color color = paint.tint * (255 * LightAt(position, normal));
        level_.vertices.push_back({render::ToGlm(position),
                                   render::ToGlm(normal),
                                   render::ToGlm(uv),
                                   {std::uint8_t(color.r), std::uint8_t(color.g), std::uint8_t(color.b), 255}});
        // Weights run parallel to the vertices, one entry for each, so both must be pushed
        // together.
        if (model_.skinned) level_.skin.push_back(Skin(surface.skin[index], piece.mirrored));
        return next;
    }

    render::SkinWeights Skin(render::SkinWeights skin, bool mirrored) const {
        // A mirrored piece follows the bone on the other side of the body.
        for (auto& bone : skin.bones) bone = mirrored ? static_cast<std::uint8_t>(skeleton_.bones[bone].twin) : bone;
        return skin;
    }

    /// Less than 1 where, going out along the normal, something else is nearer than the surface just left.
    float LightAt(Vec3 position, Vec3 normal) const {
        float shade = 0;
        for (const float out : {0.012f, 0.03f, 0.07f}) {
            // Starting at the full step caps the room, so a distant piece cannot make a vertex
            // brighter than open air does.
            float room = out;
            for (const Model::Piece& piece : model_.pieces) {
                // The sample is reflected into a mirrored piece's own space, since the part's
                // shape is stored only unmirrored.
                room = std::min(
                    room, shapes_.parts[piece.part].DistanceTo(Reflected(position + normal * out, piece.mirrored)));
            }
            // Each of the three samples adds up to a third. With 0.015 of room at 0.03 out, this
            // one adds a sixth. The clamp holds a sample inside another piece, where the distance
            // is negative, to one third.
            shade += Clamp01(1 - room / out) / 3;
        }
        return 1 - kDeepestShade * shade;
    }

    const Model& model_;
    const ShapeFile& shapes_;
    const anim::Skeleton& skeleton_;
    render::MeshLevel level_;
    std::map<int, std::vector<std::uint32_t>> trianglesBySlot_;
    std::map<std::pair<std::uint32_t, int>, std::uint32_t> known_;  // by the surface's vertex and its side of a seam
};

}  // namespace

render::MeshData Assemble(const Model& model, const ShapeFile& shapes, std::span<const PartLevels> surfaces,
                          const anim::Skeleton& skeleton) {
    render::MeshData mesh;
    for (int level = 0; level < kLevelsOfDetail; ++level) {
        LevelBuilder builder(model, shapes, skeleton);
        // surfaces is indexed by part, not by piece, so pieces that use the same part share its
        // surfaces.
        for (const Model::Piece& piece : model.pieces) builder.Add(piece, surfaces[piece.part][level]);
        mesh.levels.push_back(builder.Finish((model.skinned ? kFigureLevelsFrom : kPropLevelsFrom)[level]));
    }
    return mesh;
}

}  // namespace wick::bake
