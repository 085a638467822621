/*
 * Builds the floodlight towers and landmarks that stand round a ground, out of blocks, beams,
 * panels and turned outlines. BuildTowers and BuildLandmark each open a Site at a bearing and
 * distance on the model that StandsAt picks, and the helpers place their shapes in that site's own
 * coordinates, with y up and negative z in front. AddGlow writes to the night model instead, so
 * flares stay apart from the solid shapes. Panels sit slightly in front of what they cover, or the
 * two surfaces would compete for the same depth.
 */
#include "builders.h"

namespace wick::bake {
namespace {

constexpr Finish kSteel{ground::kPlain, Hex(0xc3c7cc), 0.3f};
constexpr Rgb kCream = Hex(0xeee6d4);
constexpr Rgb kSlate = Hex(0x565c66);

/// Lit from within, by day as by night.
Finish Screen(Rect face) {
    return {ground::kFittings, Rgb(1), 1, face, {1, 1}, true};
}

void AddLatticeMast(Site& site, float height) {
    constexpr int kStoreys = 8;
    const auto leg = [&](int which, int storey) {
        const float share = static_cast<float>(storey) / kStoreys;
        return Polar(60 + 120 * static_cast<float>(which), std::lerp(3.4f, 1.2f, share), height * share) +
               vec3(0, 0, 2);
    };
    for (int which = 0; which < 3; ++which) {
        site.Beam(leg(which, 0), leg(which, kStoreys), 0.5f, kSteel);
        // The parity of the storey swaps the leg that a brace starts from, which makes a zigzag:
        // between legs 0 and 1, storey 1 runs from leg 1 to leg 0 and storey 2 from leg 0 back to
        // leg 1. Leg 3 lies at 420 degrees, which is leg 0 again. The lowest storey has no braces.
        for (int storey = 1; storey < kStoreys; ++storey)
            site.Beam(leg(which + storey % 2, storey), leg(which + 1 - storey % 2, storey + 1), 0.3f, kSteel);
    }
}

void AddScoreboard(Site& site, float base) {
    constexpr vec2 kSize{22, 11};
    for (const float x : {-7.0f, 7.0f}) site.Beam({x, 0, 1}, {x, base, 1}, 0.9f, kSteel);
    site.Block({0, base, 1}, {kSize.x + 1, kSize.y + 1, 1.6f}, {ground::kPlain, Hex(0x59606c), 0.4f});
    site.Panel({0, base + 0.5f, 0}, kSize, Screen(kScoreboardFace));
}

/// Brick, with cream balconies between two turrets.
void AddPavilion(Site& site, float height, Rgb color) {
    constexpr float kWidth = 38;
    constexpr int kStoreys = 3;
    const Finish brick{ground::kFacade, color, 0.55f};
    const Finish woodwork{ground::kPlain, kCream, 0.7f};
    const Finish slate{ground::kPlain, kSlate, 0.3f};
    site.Walls({0, 0, 9}, {kWidth, height, 12}, brick.Shaded(0.75f, 1), 19);
    site.HippedRoof({0, height, 9}, {kWidth + 1, 4.5f, 14}, kWidth - 6, slate);
    for (int storey = 1; storey <= kStoreys; ++storey)
        site.Block({0, height * static_cast<float>(storey) / kStoreys - 0.6f, 1.5f}, {kWidth, 1, 3}, woodwork);
    for (int column = -4; column <= 4; ++column) {
        const float x = static_cast<float>(column) * kWidth / 10;
        site.Beam({x, 0, 0.3f}, {x, height, 0.3f}, 0.35f, woodwork);
    }
    for (const float side : {-1.0f, 1.0f}) {
        // A turret is 9 wide and centred 3 beyond the end of the main wall, so the two overlap by
        // 1.5 and leave no gap.
        const vec3 foot(side * (kWidth / 2 + 3), 0, 4.5f);
        site.Walls(foot, {9, height + 4.7f, 10}, brick, 19);
        site.Block(foot + vec3(0, height + 4.7f, 0), {10, 0.7f, 11}, woodwork);
        site.HippedRoof(foot + vec3(0, height + 5.4f, 0), {9.4f, 6, 10.4f}, 1, slate);
        site.Beam(foot + vec3(0, height + 11, 0), foot + vec3(0, height + 17, 0), 0.18f, woodwork);
    }
    site.Block({0, height, 3}, {4.6f, 4.4f, 3}, woodwork);
    site.Panel({0, height + 0.5f, 1.4f}, {3.5f, 3.5f}, Screen(kClockFace));
}

void AddMediaPod(Site& site, float base, Rgb color) {
    const Finish shell{ground::kPlain, color, 0.7f};
    const vec3 middle(0, base, 7);
    const vec3 scale(21, 9, 9);
    for (const float x : {-9.0f, 9.0f}) site.Block({x, 0, 9}, {3, base + 2, 4}, shell.Darker(0.8f));
    site.Lathe(middle, {{0, 0}, {0.6f, 0.06f}, {0.88f, 0.2f}, {0.97f, 0.34f}}, scale, 18, shell);
    site.Lathe(middle, {{0.96f, 0.34f}, {1, 0.68f}}, scale, 18, {ground::kPlain, Hex(0x24405c), 0.8f});
    site.Lathe(middle, {{1.02f, 0.68f}, {0.92f, 0.84f}, {0.6f, 0.96f}, {0, 1}}, scale, 18, shell);
}

// Heights in the outline are multiples of the radius: a dome of radius 2 is widest 1.5 above its
// base and ends in a point 4.6 above it. Callers have to allow for that.
void AddDome(Site& site, vec3 base, float radius) {
    site.Lathe(base, {{0.85f, 0}, {0.85f, 0.4f}, {1, 0.75f}, {0.92f, 1.15f}, {0.55f, 1.55f}, {0.08f, 1.8f}, {0, 2.3f}},
               vec3(radius), 12, {ground::kPlain, kCream, 0.45f});
}

void AddTomb(Site& site, float height, Rgb color) {
    // Sizes below are in tenths of the height. The main dome starts at 4.6 and rises 2.4 * 2.3 =
    // 5.52, so a tomb of height 40 tops out at 40.48.
    const float unit = height / 10;
    const Finish stone{ground::kPlain, color, 0.35f};
    // An arch is a dark rectangle capped by a thin pointed roof, in front of a pale frame. The
    // offset of 0.4 is not multiplied by the unit, so the gap to the frame is the same for a tomb
    // of any size.
    const auto archway = [&](vec3 foot, vec2 size) {
        const Finish recess = stone.Darker(0.45f);
        site.Panel(foot * unit, vec2(size.x * 1.3f, size.y + size.x * 0.8f) * unit, {ground::kPlain, kCream, 0.35f});
        site.Panel(foot * unit - vec3(0, 0, 0.4f), size * unit, recess);
        site.HippedRoof((foot + vec3(0, size.y, 0)) * unit - vec3(0, 0, 0.4f),
                        {size.x * unit, size.x * 0.6f * unit, 0.1f}, 0, recess);
    };
    site.Block({0, 0, 0}, vec3(11, 4.6f, 11) * unit, stone);
    site.Block({0, 0, -5.4f * unit}, vec3(3.6f, 5.6f, 1) * unit, stone);
    archway({0, 0, -5.95f}, {2.1f, 3.4f});
    for (const float x : {-4.5f, -2.9f, 2.9f, 4.5f})
        for (const float y : {0.2f, 2.4f}) archway({x, y, -5.55f}, {0.9f, 1.2f});
    AddDome(site, {0, 4.6f * unit, 0}, 2.4f * unit);
    for (const float x : {-4.4f, 4.4f})
        for (const float z : {-4.4f, 4.4f}) AddDome(site, vec3(x, 4.6f, z) * unit, 0.85f * unit);
}

void AddMinaret(Site& site, float height, Rgb color) {
    std::vector<vec2> outline;
    for (const float share : {0.0f, 0.38f, 0.62f, 0.8f, 0.93f}) {
        const float radius = std::lerp(0.075f, 0.026f, share);
        // Three points make a balcony: the shaft, a rim 0.016 wider, and the shaft again 0.03 up.
        // The last one ends at 0.93 + 0.03 = 0.96, which is where the dome has to start.
        outline.insert(outline.end(), {{radius, share}, {radius + 0.016f, share + 0.012f}, {radius, share + 0.03f}});
    }
    site.Lathe({0, 0, 0}, outline, vec3(height), 10, {ground::kPlain, color, 0.35f});
    AddDome(site, {0, 0.96f * height, 0}, 0.032f * height);
}

void AddClockTower(Site& site, float height, Rgb color) {
    const float width = height / 7;
    site.Walls({0, 0, 0}, {width, height * 0.64f, width}, {ground::kFacade, color, 0.3f}, width * 1.4f);
    // At a height of 70 the width is 10, the shaft ends at 44.8 and this cube at 56.3. The roof
    // starts at 56, just inside the cube, so no gap shows.
    site.Block({0, height * 0.64f, 0}, vec3(width * 1.15f), {ground::kPlain, color, 0.45f});
    site.Panel({0, height * 0.64f + width * 0.12f, -width * 0.62f}, vec2(width * 0.9f), Screen(kClockFace));
    site.HippedRoof({0, height * 0.8f, 0}, {width * 1.1f, height * 0.24f, width * 1.1f}, 0,
                    {ground::kPlain, kSlate, 0.2f});
}

/// A glass tower that steps back to a spire.
void AddNeedle(Site& site, float height, Rgb color) {
    constexpr int kSteps = 6;
    for (int step = 0; step < kSteps; ++step) {
        const float share = static_cast<float>(step) / kSteps;
        const float width = height * 0.13f * (1 - share);
        // Every block starts at the ground, and each is taller and narrower than the one before.
        // They also shift sideways in turn: at a height of 100 the first spans x from -7.3 to 5.7
        // and the second from about -4.8 to 6.1, so it juts out on one side.
        site.Block({(step % 2 ? 0.008f : -0.008f) * height * (1 - share), 0, 0},
                   {width, height * (0.28f + 0.66f * share), width}, {ground::kFacade, color, 0.3f}, 16);
    }
    site.Beam({0, height * 0.8f, 0}, {0, height, 0}, height * 0.006f, kSteel);
}

}  // namespace

void AddGlow(GroundModel& ground, float bearing, float distance, float height, float width) {
    // A panel is placed by its bottom edge, so half the size is taken off to make `height` the
    // middle of the flare.
    const float size = width * 4.6f;
    Site(ground.night, bearing, distance).Panel({0, height - size / 2, 0}, vec2(size), {ground::kGlow});
}

void BuildTowers(const TowersPlan& plan, GroundModel& ground) {
    const vec2 bank(plan.width, plan.width * 0.7f);
    for (const float bearing : plan.bearings) {
        Site site(ground.StandsAt(bearing), bearing, plan.distance);
        if (plan.lattice)
            AddLatticeMast(site, plan.height);
        else
            site.Lathe({0, 0, 1.2f}, {{0.13f, 0}, {0.05f, 1}}, {plan.width, plan.height, plan.width}, 7, kSteel);
        site.Block({0, plan.height, 0.8f}, {bank.x + 0.5f, bank.y + 0.5f, 1.2f}, kSteel.Darker(0.6f));
        for (const float side : {-0.5f, 0.5f})
            site.Beam({0, plan.height - bank.y / 3, 1.6f}, {side * bank.x, plan.height + bank.y, 1.6f}, 0.4f, kSteel);
        site.Panel({0, plan.height + 0.25f, 0}, bank, Screen(kLampBankFace));
        AddGlow(ground, bearing, plan.distance - 1.5f, plan.height + bank.y / 2, plan.width);
    }
}

// The scoreboard takes no colour from the plan. A kind without a case here adds nothing, so a new
// kind needs both a helper and a case.
void BuildLandmark(const LandmarkPlan& plan, GroundModel& ground) {
    Site site(ground.StandsAt(plan.bearing), plan.bearing, plan.distance);
    const Rgb color = Hex(plan.color);
    switch (plan.kind) {
        case LandmarkKind::Scoreboard: return AddScoreboard(site, plan.height);
        case LandmarkKind::Pavilion: return AddPavilion(site, plan.height, color);
        case LandmarkKind::MediaPod: return AddMediaPod(site, plan.height, color);
        case LandmarkKind::Tomb: return AddTomb(site, plan.height, color);
        case LandmarkKind::Minaret: return AddMinaret(site, plan.height, color);
        case LandmarkKind::ClockTower: return AddClockTower(site, plan.height, color);
        case LandmarkKind::Needle: return AddNeedle(site, plan.height, color);
    }
}

}  // namespace wick::bake
