// What the ball and the running batsmen can touch. The stadium draws the turf and the rope; here they are only felt.

#include <utility>

#include "match/control/bye_run.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/scene_tags.h"
#include "scenes/match_scene_pieces.h"
#include "scenes/match_scene_tuning.h"

namespace wick::game::match_scene {
namespace {

using namespace tuning;

constexpr float kZoneWidth = 12;
constexpr float kZoneHeight = 8;

// A zone across the whole pitch, between two values of z.
Node& AddBand(Node& parent, std::string name, std::string_view tag, float fromZ, float toZ) {
    // Expects `fromZ` below `toZ`, or the depth turns negative. The bye zone, from 0.5 to 1.5
    // behind the stumps, gets a depth of 1 and a centre 1 behind them. Half the height puts its
    // floor at y 0. All of it is in the parent's space, so a turned parent turns the band too.
    const Vec3 centre{0, kZoneHeight / 2, (fromZ + toZ) / 2};
    return AddZone(parent, std::move(name), tag, centre, {kZoneWidth, kZoneHeight, toZ - fromZ}).node();
}

physics::BoxCollider& AddSlab(Node& parent, std::string name, Vec2 size) {
    constexpr float kThickness = 4;
    // Sunk by half its thickness, so that the slab fills y -4 to 0 and its top is the playing
    // surface.
    auto& slab = parent.AddChild(std::move(name), {0, -kThickness / 2, 0}).Add<physics::BoxCollider>();
    slab.size = {size.x, kThickness, size.y};
    slab.material = kTurf;
    return slab;
}

// A trigger, so the ball is noticed at this radius and not stopped by it. The rope and the stands
// differ only in tag and radius.
void AddRing(Node& parent, std::string name, std::string_view tag, float radius) {
    auto& ring = parent.AddChild(std::move(name)).SetTag(tag).Add<physics::RingCollider>();
    ring.radius = radius;
    ring.isTrigger = true;
}

// They lie behind the bat, so that a ball which has been stopped by it is never called wide.
Node& AddWideZones(Node& parent) {
    constexpr float kDepth = 0.4f;
    constexpr float kSideWidth = 5;
    // Half the width is added to `kWideX` so that the inner edge, not the centre, falls on the
    // wide line; the zone then reaches 5 further out. The other side is the same with x negated.
    const Vec3 side{kWideX + kSideWidth / 2, kZoneHeight / 2, kStumpsZ};

    Node& zones = parent.AddChild("Wide zones");
    AddZone(zones, node_name::kWideLeft, tag::kWide, side.WithX(-side.x), {kSideWidth, kZoneHeight, kDepth});
    AddZone(zones, node_name::kWideRight, tag::kWide, side, {kSideWidth, kZoneHeight, kDepth});
    // Likewise raised by half its height, so that its lower edge is at `kWideHeight`.
    AddZone(zones, node_name::kWideTop, tag::kWide, {0, kWideHeight + kZoneHeight / 2, kStumpsZ},
            {kZoneWidth, kZoneHeight, kDepth});
    // This one covers the full width from the ground up and so overlaps the other three. All four
    // share a tag, which leaves the name to tell them apart.
    AddBand(zones, "Wide - LegSide", tag::kWide, kStumpsZ - kDepth / 2, kStumpsZ + kDepth / 2);
    return zones;
}

// Each trigger reaches far back, so that a batsman who turns round inside one is still noticed.
Node& AddCrease(Node& parent, std::string name, std::string_view lineTag, float yaw) {
    // Both creases use the same distances. A yaw of 180 carries them to the other end, where a
    // band that starts at local z `kSafeZ` starts at -`kSafeZ` in the world.
    constexpr float kBackZ = 20;
    Node& crease = parent.AddChild(std::move(name)).SetLocalEuler({0, yaw, 0}).SetActive(false);
    // The three triggers end together at the back and differ in where they start, so a batsman
    // running in meets them one after another, in the order of those distances.
    AddBand(crease, "Point", tag::kCreasePoint, kGroundBatZ, kBackZ);
    AddBand(crease, "Line", lineTag, kSafeZ, kBackZ);
    AddBand(crease, "End", tag::kCreaseEnd, kStopZ, kBackZ);
    return crease;
}

void AddMarks(Node& parent, MatchActors& actors) {
    // The striker's marks are raised by the amount his body hangs below his node. The runner's
    // entrance and the run points stay at their plain heights.
    const Vec3 lift{0, BatsmanScript::kBodyDrop, 0};
    parent.AddChild("Right-hander's stance", kStance + lift).SetTag(tag::kRightHandStance);
    parent.AddChild("Left-hander's stance", kStance.WithX(-kStance.x) + lift).SetTag(tag::kLeftHandStance);
    actors.strikerEntrance =
        parent.AddChild("Striker's entrance", kStrikerEntrance + lift).SetLocalEuler({0, kEntranceYaw, 0});
    actors.runnerEntrance = parent.AddChild("Runner's entrance", kRunnerEntrance).SetLocalEuler({0, kEntranceYaw, 0});
    actors.strikerExit = parent.AddChild("Striker's exit", kStrikerExit + lift).SetLocalEuler({0, kExitYaw, 0});

    // `kRunPoint.y` holds a z. The order is fixed: points 0 and 1 are at the keeper's end, 2 and 3
    // at the bowler's, each pair with negative x first. Code that goes by index depends on it.
    for (const float z : {kRunPoint.y, -kRunPoint.y}) {
        for (const float x : {-kRunPoint.x, kRunPoint.x})
            actors.runPoints.emplace_back(parent.AddChild("Run point", {x, 0, z}));
    }
}

}  // namespace

// `size` is the full extent, half of it to each side of `centre`. The camera and the fielding side
// build their zones with this too.
physics::BoxCollider& AddZone(Node& parent, std::string name, std::string_view tag, Vec3 centre, Vec3 size) {
    auto& zone = parent.AddChild(std::move(name), centre).SetTag(tag).Add<physics::BoxCollider>();
    zone.size = size;
    zone.isTrigger = true;
    return zone;
}

void AddField(Node& root, MatchActors& actors, BattingFixtures& fixtures) {
    Node& field = root.AddChild("Field");
    AddSlab(field, node_name::kGround, {kGroundWidth, kGroundWidth}).node().SetTag(tag::kGround);
    // Runs from one set of stumps to the other. Its top is level with the ground's, and its
    // collider starts disabled.
    AddSlab(field, node_name::kPitch, {3, 2 * kStumpsZ}).SetEnabled(false);
    AddRing(field, "Rope", tag::kBoundary, kRopeRadius);
    AddRing(field, "Stands", tag::kFunRun, kStandsRadius);

    const Vec3 wicket{cast::kWicketSize.x, cast::kWicketSize.y, 0.1f};
    physics::BoxCollider& stumps = AddZone(field, "Stumps", tag::kStumps, {0, 0, kStumpsZ}, wicket);
    // The node stays at the foot of the wicket and only the collider is lifted, so whoever reads
    // the position of `actors.stumps` gets a point on the ground. The hit point below is at half
    // height.
    stumps.center.y = wicket.y / 2;
    stumps.node().AddChild(node_name::kFireBallHitPoint, stumps.center);
    actors.stumps = stumps.node();
    // The wicket at the bowler's end gets no tag or zone here, unlike the keeper's.
    cast::BuildWicket(field, "Stumps_Bowler").node->SetLocalPosition({0, 0, -kStumpsZ});

    AddBand(field, "Accuracy zone", tag::kAccuracyZone, kAccuracyZoneZ, kStumpsZ);
    // Has no tag: the `byeRun` script on the zone itself deals with what enters it.
    AddBand(field, "Bye zone", {}, kStumpsZ + 0.5f, kStumpsZ + 1.5f).Add<byeRun>();
    fixtures.wideZones = AddWideZones(field);
    fixtures.keepersCrease = AddCrease(field, "Keeper's crease", tag::kCreaseLineAtKeeper, 0);
    fixtures.bowlersCrease = AddCrease(field, "Bowler's crease", tag::kCreaseLineAtUmpire, 180);
    AddMarks(field, actors);
}

}  // namespace wick::game::match_scene
