/*
 * Builds the stands as rows of bays, each a flat slice between two bearings. BuildStands divides a
 * stand into bays, and a Bay then follows the section with `pen_`, a point that each step moves on
 * and leaves where the next face begins. Build goes from the front wall through seating and
 * balconies to the back, and AddBack sets the roof before the pen moves out and comes down the
 * outer wall. The steps therefore can't be reordered without moving all that follows. Seating goes
 * to the crowd model, flares to the night model and the rest to the stands model for the bay's
 * first bearing.
 */
#include <cmath>

#include "builders.h"
#include "noise.h"
#include "paintings.h"

namespace wick::bake {
namespace {

constexpr float kBayAngle = 7;      // degrees from one aisle to the next
constexpr vec2 kRow{0.85f, 0.55f};  // how far back and up each row of seats is
constexpr float kFrontWallHeight = 1.7f;
constexpr float kBoxesHeight = 3.2f;  // the glazed floor behind each tier
constexpr float kOverhang = 3.5f;     // of a tier over the one below
constexpr float kFasciaHeight = 1.5f;
constexpr float kRoofReach = 15;
constexpr float kRoofRise = 3.2f;

/// One bay of a stand. Its section is traced in (distance, height) from the front wall up, over the roof and down
/// the back, which leaves every face looking outwards.
class Bay {
public:
    // The seed comes from the bearing in tenths of a degree, so each bay gets its own crowd.
    // Adding 3600 keeps it from going negative for bearings down to -360.
    Bay(const GroundPlan& plan, GroundModel& ground, float from, float to, int number)
        : plan_(plan),
          ground_(ground),
          model_(ground.StandsAt(from)),
          from_(from),
          to_(to),
          number_(number),
          dice_(static_cast<std::uint32_t>(from * 10 + 3600)) {}

    void Build(const StandPlan& stand, bool isFirst, bool isLast) {
        TraceTo(pen_ + vec2(0, kFrontWallHeight), Finish{ground::kPlain, Hex(plan_.trim), 0.8f}.Shaded(0.6f, 1));
        for (std::size_t tier = 0; tier < stand.tiers.size(); ++tier) {
            const bool isTop = tier + 1 == stand.tiers.size();
            // Higher tiers get less floodlight: 0.78, then 0.64, then 0.5.
            const float floodlit = 0.78f - 0.14f * static_cast<float>(tier);
            const vec2 front = pen_;
            AddSeating(stand.tiers[tier], floodlit, isTop && stand.roof == RoofKind::Open ? 1 : 0.52f);
            // The end walls run from `front` to wherever the seating left the pen, so they have to
            // be added before the balcony moves it.
            if (isFirst) AddEndWall(from_, front);
            if (isLast) AddEndWall(to_, front);
            if (!isTop) AddBalcony(floodlit);
        }
        AddBack(stand);
    }

private:
    vec3 At(float share, vec2 section) const { return Polar(std::lerp(from_, to_, share), section.x, section.y); }
    Finish Wall(float floodlit) const { return {ground::kPlain, Hex(plan_.wall), floodlit}; }

    void Face(Model& model, vec2 from, vec2 to, const Finish& finish) const {
        // The order of the corners decides which way the quad faces, so a section has to be traced
        // in the direction that Build takes.
        model.Quad({At(0, from), At(0, to), At(1, to), At(1, from)}, finish);
    }
    // The exchange moves the pen and hands back its old place as the start of the face, so
    // successive faces share an edge.
    void TraceTo(vec2 next, const Finish& finish) { Face(model_, std::exchange(pen_, next), next, finish); }

    /// The back rows lie in the shade of whatever hangs over them.
    void AddSeating(int rows, float floodlit, float shadeAtBack) {
        // A random first row keeps neighbouring bays from showing the same people. Starting at row
        // 20 of 24, a tier of 30 rows runs from 0.83 to 2.08 down the sheet, so the texture has to
        // repeat.
        const int firstRow = dice_.Below(kCrowdRows);
        const auto addRows = [&](int from, int to, vec2 shade) {
            const Rect uv{0.002f, static_cast<float>(firstRow + from) / kCrowdRows, 0.996f,
                          static_cast<float>(to - from) / kCrowdRows};
            const vec2 next = pen_ + kRow * static_cast<float>(to - from);
            Face(ground_.CrowdAt(from_), std::exchange(pen_, next), next,
                 {ground::kCrowd, Rgb(1), floodlit, uv, shade});
        };
        // The shade falls slowly over the front half and steeply over the back. With 0.52 at the
        // back, the halves meet at 1 - 0.48 * 0.15 = 0.928, a value both calls must share or a
        // line would show.
        addRows(0, rows / 2, {1, std::lerp(1.0f, shadeAtBack, 0.15f)});
        addRows(rows / 2, rows, {std::lerp(1.0f, shadeAtBack, 0.15f), shadeAtBack});
    }

    // The pen ends 3.5 nearer the field and 3.2 + 0.25 + 1.5 + 0.25 = 5.2 higher, which is where
    // the next tier starts.
    void AddBalcony(float floodlit) {
        TraceTo(pen_ + vec2(0, kBoxesHeight), Finish{ground::kGlazing, Rgb(1), 1}.Shaded(0.95f, 0.6f));
        TraceTo(pen_ + vec2(-kOverhang, 0), Wall(0.15f).Shaded(0.45f, 0.7f));
        TraceTo(pen_ + vec2(0, 0.25f), Wall(floodlit));
        // Odd bays carry a board and even ones plain trim. Halving the number counts the boards
        // without gaps: bays 1, 3 and 5 get 0, 1 and 2.
        const bool sponsored = number_ % 2 == 1;
        TraceTo(pen_ + vec2(0, kFasciaHeight),
                sponsored
                    ? Finish{ground::kBoards, Rgb(1), 1, BoardFace(BoardKind::Fascia, number_ / 2), {0.9f, 0.9f}, true}
                    : Finish{ground::kPlain, Hex(plan_.trim), floodlit});
        TraceTo(pen_ + vec2(0, 0.25f), Wall(floodlit));
    }

    void AddEndWall(float bearing, vec2 front) {
        constexpr float kRail = 1.1f;
        model_.TwoSidedQuad({Polar(bearing, front.x), Polar(bearing, front.x, front.y + kRail),
                             Polar(bearing, pen_.x, pen_.y + kRail), Polar(bearing, pen_.x)},
                            Wall(0.45f).Shaded(0.7f, 0.95f));
    }

    void AddBack(const StandPlan& stand) {
        const bool open = stand.roof == RoofKind::Open;
        TraceTo(pen_ + vec2(0, open ? 1.6f : 3.4f), open ? Wall(0.5f) : Wall(0.3f).Shaded(0.5f, 0.32f));
        // The roof reaches no further than the front wall. Ten rows are 8.5 deep and limit it to
        // that, while twenty are 17 deep and get the full 15.
        const float reach = std::min(kRoofReach, pen_.x - kStandsRadius);
        if (stand.roof == RoofKind::Tents)
            AddTent(reach);
        else if (!open)
            AddCantilever(reach, stand.roof == RoofKind::Wave ? 2.6f : 0);
        if (open && number_ % 2 == 0) AddFlag(pen_);
        // The lamps go just in front of the roof's lip and below it, measured from the top of the
        // back wall, so this has to run before the pen moves outwards.
        if (stand.roofLights) AddRoofLights(pen_ + vec2(-reach - 0.3f, kRoofRise - 1.5f));

        TraceTo(pen_ + vec2(1, 0), Wall(0.2f));
        AddOuterWall();
    }

    /// Glazed concourses between piers, above a row of gates.
    void AddOuterWall() {
        constexpr float kGateHeight = 5;
        constexpr float kStoreyHeight = 9;
        const float top = pen_.y;
        const auto descend = [&](float height, const Finish& finish) {
            const vec2 foot = pen_ - vec2(0, height);
            // The wall is traced downwards, so the corners start at the foot and the two sides
            // swap places. That turns the face outwards and keeps its texture upright.
            model_.Quad({At(1, foot), At(1, pen_), At(0, pen_), At(0, foot)}, finish);
            pen_ = foot;
        };
        descend(2.2f, {ground::kPlain, Hex(plan_.trim), 0.5f});
        // With 27.8 left below the trim, 22.8 / 9 rounds to 3 storeys of 7.6 each. The parts of a
        // storey add up to its full height, so the pen arrives at the top of the gates.
        const int storeys = std::max(RoundToInt((pen_.y - kGateHeight) / kStoreyHeight), 1);
        const float storey = (pen_.y - kGateHeight) / static_cast<float>(storeys);
        for (int i = 0; i < storeys; ++i) {
            descend(storey * 0.5f, Wall(0.25f));
            descend(storey * 0.4f, {ground::kGlazing, Rgb(1), 1});
            descend(storey * 0.1f, Wall(0.6f));
        }
        descend(kGateHeight, Finish{ground::kPlain, Hex(0x8a7650), 1}.Shaded(0.9f, 0.3f));
        // Each bay sets a pier on its first edge only, since the next bay supplies the one on the
        // other side.
        model_.Beam(At(0, pen_ + vec2(2.4f, 0)), At(0, {pen_.x, top}), 1.3f, Wall(0.45f));
    }

    /// A roof held from behind, which arches by `arch` between its ribs.
    void AddCantilever(float reach, float arch) {
        const Finish roof{ground::kPlain, Hex(plan_.roof), 0.3f};
        const vec2 lip = pen_ + vec2(-reach, kRoofRise);
        // A flat roof needs one piece, while an arch is cut into six to look curved.
        const int steps = arch > 0 ? 6 : 1;
        for (int step = 0; step < steps; ++step) {
            const auto face = [&](vec2 from, float fromArch, vec2 to, float toArch, const Finish& finish) {
                const auto at = [&](int edge, vec2 section, float rise) {
                    const float share = static_cast<float>(step + edge) / static_cast<float>(steps);
                    // The sine is 0 at both edges of the bay, so arched roofs meet their
                    // neighbours at the ribs, and 1 in the middle, where the lip rises by the
                    // whole arch.
                    return At(share, section + vec2(0, rise * std::sin(share * glm::pi<float>())));
                };
                model_.Quad({at(0, from, fromArch), at(0, to, toArch), at(1, to, toArch), at(1, from, fromArch)},
                            finish);
            };
            Finish underside = roof.Shaded(0.42f, 0.74f);
            underside.litAsLevel = true;  // sheeting lets the sky through
            face(pen_, 0, lip, arch, underside);
            face(lip, arch, lip + vec2(0, 0.8f), arch, roof);
            face(lip + vec2(0, 0.8f), arch, pen_ + vec2(0.5f, 0), 0, roof.Darker(number_ % 2 ? 0.9f : 0.84f));
        }
        const Finish steel = Wall(0.4f).Darker(0.8f);
        model_.Beam(At(0, pen_ - vec2(0, 0.3f)), At(0, lip - vec2(0, 0.2f)), 0.45f, steel);
        model_.Beam(At(0, pen_ - vec2(0, 3)), At(0, glm::mix(pen_, lip, 0.6f)), 0.3f, steel);
    }

    /// Fabric drawn up to a mast.
    void AddTent(float reach) {
        const float middle = (from_ + to_) / 2;
        const float width = glm::distance(At(0, pen_), At(1, pen_));
        Site site(model_, middle, pen_.x - reach / 2 + 0.5f);
        const vec3 eaves(0, pen_.y + 0.2f, 0);
        // The tent's half-width is a little over half the bay's, 6.72 for a bay 12 wide, and its
        // peak is 6.5 above the eaves. The mast goes on to 8.5, so 2 units stand clear.
        const vec3 scale(width * 0.56f, 6.5f, reach * 0.58f);
        Finish fabric{ground::kPlain, Hex(plan_.roof), 0.55f};
        site.Lathe(eaves, {{1, 0}, {0.62f, 0.17f}, {0.3f, 0.46f}, {0.04f, 1}}, scale, 8, fabric);
        fabric.color *= 0.7f;
        fabric.litAsLevel = true;
        // The lining is traced from the mast out to the rim, against the direction of the outer
        // fabric, so that it faces down towards the seats.
        site.Lathe(eaves, {{0, 0.3f}, {1, 0}}, scale, 8, fabric);
        site.Beam(eaves - vec3(0, 6, 0), eaves + vec3(0, 8.5f, 0), 0.28f, Wall(0.5f));
    }

    void AddFlag(vec2 foot) {
        const vec2 top = foot + vec2(0, 6);
        model_.Beam(At(0.5f, foot), At(0.5f, top), 0.14f, {ground::kPlain, Rgb(0.85f), 0.5f});
        // Only even bays fly a flag, so the remainder by 4 alternates them: bays 0 and 4 are pale,
        // 2 and 6 take the trim colour.
        model_.TwoSidedQuad({At(0.5f, top - vec2(0, 1.5f)), At(0.5f, top), At(0.7f, top - vec2(0.6f, 0.35f)),
                             At(0.69f, top - vec2(0.6f, 1.8f))},
                            {ground::kPlain, number_ % 4 ? Hex(plan_.trim) : Rgb(0.92f), 0.6f});
    }

    void AddRoofLights(vec2 section) {
        Rect oneRow = kLampBankFace;
        oneRow.height /= 5;
        const vec2 top = section + vec2(0, 1.2f);
        model_.Quad({At(0.2f, section), At(0.2f, top), At(0.8f, top), At(0.8f, section)},
                    {ground::kFittings, Rgb(1), 1, oneRow, {1, 1}, true});
        // The flare is centred on the lamps, half of their 1.2 height up, and stands 1 unit in
        // front of them.
        AddGlow(ground_, (from_ + to_) / 2, section.x - 1, section.y + 0.6f, 3.6f);
    }

    const GroundPlan& plan_;
    GroundModel& ground_;
    Model& model_;
    float from_;
    float to_;
    int number_;
    Dice dice_;
    // The section starts slightly below ground level, so no gap shows under the front wall.
    vec2 pen_{kStandsRadius, -0.1f};
};

}  // namespace

void BuildStands(const GroundPlan& plan, GroundModel& ground) {
    for (const StandPlan& stand : plan.stands) {
        // A stand of 100 degrees gives 100 / 7 = 14.3, so 14 bays of about 7.14 degrees fill it
        // exactly. A very narrow stand still gets one bay.
        const int bays = std::max(RoundToInt((stand.to - stand.from) / kBayAngle), 1);
        const float step = (stand.to - stand.from) / static_cast<float>(bays);
        for (int bay = 0; bay < bays; ++bay) {
            const float from = stand.from + step * static_cast<float>(bay);
            Bay(plan, ground, from, from + step, bay).Build(stand, bay == 0, bay == bays - 1);
        }
    }
}

}  // namespace wick::bake
