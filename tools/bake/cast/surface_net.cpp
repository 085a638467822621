// Finds a part's surface in a grid: one vertex in each cell that it crosses, one quad across each edge that it cuts.

#include <unordered_map>

#include "bake/cast/surface.h"

namespace wick::bake {
namespace {

using Cell = std::array<int, 3>;

// Traces one part once: Trace moves the surface out at the end. Corner distances and cell vertices
// are remembered by grid coordinates, so neighbouring cells share them.
class Net {
public:
    explicit Net(const Part& part) : part_(part) {}

    Surface Trace() {
        Vec3 low = kOne * 10, high = kOne * -10;
        for (const Solid& solid : part_.solids) {
            // Cuts and keeps only take material away, so they can't widen the bounds.
            if (solid.use != Solid::Use::Add) continue;
            const Vec3 centre = solid.frame.position * Vec3{solid.mirrored ? -1.0f : 1.0f, 1, 1};
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], centre[axis] - solid.Reach());
                high[axis] = std::max(high[axis], centre[axis] + solid.Reach());
            }
        }
        origin_ = low - kOne * part_.cell * 1.37f;  // so that no flat face lies exactly on the grid
        // A power of two, so that Search can halve it down to single cells. An extent of 0.5 with
        // cells of 0.01 needs 50 cells and 3 spare ones, which gives 64. The spare cells make up
        // for the shifted origin and leave room beyond the far side.
        int span = 1;
        while (static_cast<float>(span - 3) * part_.cell < std::max({high.x - low.x, high.y - low.y, high.z - low.z})) {
            span *= 2;
        }
        Search({0, 0, 0}, span);
        return std::move(surface_);
    }

private:
    // Packs 20 bits for each of the lower two coordinates, so coordinates must not be negative and
    // must stay below 1048576. The margin under `origin_` leaves room for the steps of -1 in
    // CoverEdge.
    static std::uint64_t Key(Cell cell) {
        return std::uint64_t(cell[0]) << 40 | std::uint64_t(cell[1]) << 20 | std::uint64_t(cell[2]);
    }
    static Cell Step(Cell cell, int axis, int by) {
        cell[axis] += by;
        return cell;
    }
    // Bits 0, 1 and 2 choose the far side in x, y and z: `bits` of 5 with a span of 4 adds (4, 0,
    // 4). It serves both the corners of a cell and the octants of a block.
    static Cell Corner(Cell cell, int bits, int span = 1) {
        return {cell[0] + (bits & 1) * span, cell[1] + (bits >> 1 & 1) * span, cell[2] + (bits >> 2) * span};
    }
    Vec3 PointOf(Cell cell) const {
        return origin_ + Vec3{float(cell[0]), float(cell[1]), float(cell[2])} * part_.cell;
    }

    float ValueAt(Cell corner) {
        const auto [entry, isNew] = values_.try_emplace(Key(corner));
        if (isNew) entry->second = part_.DistanceTo(PointOf(corner));
        return entry->second;
    }

    /// Halves a block of the grid until the surface is too far from it to matter.
    void Search(Cell block, int span) {
        const float width = static_cast<float>(span) * part_.cell;
        // From its middle a cube reaches 0.87 of its width to a corner. The rest of the 1.4 is
        // slack, since eggs and blended seams give only estimated distances.
        if (std::abs(part_.DistanceTo(PointOf(block) + kOne * (width / 2))) > width * 1.4f) return;
        if (span > 1) {
            for (int octant = 0; octant < 8; ++octant) Search(Corner(block, octant, span / 2), span / 2);
            return;
        }
        // Only the three edges that start at the cell's low corner; the others belong to
        // neighbours, so no edge gets two quads.
        for (int axis = 0; axis < 3; ++axis) CoverEdge(block, axis);
    }

    void CoverEdge(Cell start, int axis) {
        const bool inside = ValueAt(start) < 0;
        if (inside == (ValueAt(Step(start, axis, 1)) < 0)) return;
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // The four cells round the edge, in turn. If the edge runs from outside to inside,
        // swapping two opposite corners reverses the winding, so that the quads face outwards
        // alike.
        std::array quad{VertexIn(Step(Step(start, u, -1), v, -1)), VertexIn(Step(start, v, -1)), VertexIn(start),
                        VertexIn(Step(start, u, -1))};
        if (!inside) std::swap(quad[1], quad[3]);
        surface_.indices.insert(surface_.indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
    }

    /// At the middle of the points where the surface cuts the cell's edges.
    std::uint32_t VertexIn(Cell cell) {
        const auto [entry, isNew] = vertices_.try_emplace(Key(cell), surface_.positions.size());
        if (!isNew) return entry->second;
        Vec3 sum;
        float cuts = 0;
        for (int bits = 0; bits < 8; ++bits) {
            for (int axis = 0; axis < 3; ++axis) {
                // A set bit means that this corner is the edge's far end, so each of the 12 edges
                // is taken once.
                if (bits >> axis & 1) continue;
                const Cell from = Corner(cell, bits), to = Step(from, axis, 1);
                const float a = ValueAt(from), b = ValueAt(to);
                if ((a < 0) == (b < 0)) continue;
                // Where the distance would reach 0 on a straight line: -1 and 3 put the cut a
                // quarter of the way along.
                sum += Lerp(PointOf(from), PointOf(to), a / (a - b));
                ++cuts;
            }
        }
        // `cuts` is not 0, because CoverEdge asks only for cells that touch an edge with a change
        // of sign.
        surface_.positions.push_back(sum / cuts);
        return entry->second;
    }

    const Part& part_;
    Vec3 origin_;
    std::unordered_map<std::uint64_t, float> values_;
    std::unordered_map<std::uint64_t, std::uint32_t> vertices_;
    Surface surface_;
};

}  // namespace

// A part may consist of wires alone; then there is no solid to set the bounds by.
Surface TraceSolids(const Part& part) {
    return part.solids.empty() ? Surface{} : Net(part).Trace();
}

}  // namespace wick::bake
