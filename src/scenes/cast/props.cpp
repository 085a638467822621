/*
 * Builds the ball model and the wicket, whose ways of breaking are clips computed from a table.
 * For each row, AddFate gives each of the five pieces a path and a turn: a thrown piece follows
 * the parabola from Flight, and the rest stay in place and tilt. BuildWicket names the nodes after
 * the pieces, and the clips find them by those names.
 */
#include "scenes/cast/dressing.h"

namespace wick::game::cast {
namespace {

constexpr float kLeatherGloss = 0.55f;
constexpr float kVarnishGloss = 0.35f;
constexpr float kStumpSpacing = 0.125f;
constexpr float kBailHeight = 0.768f;
constexpr float kLyingHeight = 0.025f;  // of the axis of a stump or a bail on the grass
constexpr float kGravity = 9.81f;
constexpr float kKnockSeconds = 0.16f;

struct Piece {
    const char* name;
    const char* mesh;
    Vec3 home;
};

constexpr Piece kPieces[] = {
    {"Stump_1", "Cast/stump", {-kStumpSpacing, 0, 0}},
    {"Stump_2", "Cast/stump", {}},
    {"Stump_3", "Cast/stump", {kStumpSpacing, 0, 0}},
    {"Bail_1", "Cast/bail", {-kStumpSpacing / 2, kBailHeight, 0}},
    {"Bail_2", "Cast/bail", {kStumpSpacing / 2, kBailHeight, 0}},
};

/// What becomes of one piece: thrown, or only knocked askew where it stands.
struct Fate {
    // Zero means that the piece is not thrown; AddFate tests for just that.
    Vec3 velocity;  // metres a second
    // Whole turns make the piece tumble, and what is left over is how it comes to rest: 810 about
    // the x axis is two turns and 90 degrees more, which leaves a stump lying flat.
    Vec3 turn;      // Euler angles at rest, whole turns included
};

constexpr Fate kUnmoved{};
// The sideways angle is negated: Leaning(24, 6) is a turn of {24, 0, -6}. A positive value tips
// the stump towards +x, the side to which the "StumpingLeft" rows throw their bails.
constexpr Fate Leaning(float back, float sideways) {
    return {{}, {back, 0, -sideways}};
}

// The fates stand in the order of kPieces, three stumps and then two bails. "Normal" leaves them
// all zero, which puts the wicket back together, and it must stay the last row because BuildWicket
// takes the last clip as the one to start with.
constexpr struct {
    const char* name;
    Fate fates[std::size(kPieces)];
} kBreaks[] = {
    {"FastBall_1",
     {Leaning(16, -12),
      {{0.3f, 3.6f, 4.2f}, {810, 20, 0}},
      Leaning(7, 9),
      {{-1.3f, 4.2f, 3.4f}, {900, 300, 720}},
      {{1.6f, 3.4f, 4.4f}, {540, -420, 540}}}},
    {"FastBall_2",
     {{{-1.2f, 3.2f, 3.6f}, {450, -30, 0}},
      Leaning(24, 6),
      kUnmoved,
      {{-1.8f, 3.8f, 3.0f}, {720, 200, 540}},
      {{0.7f, 3.0f, 2.6f}, {540, -320, 360}}}},
    {"SpinBall_1",
     {Leaning(18, -8),
      Leaning(5, 2),
      kUnmoved,
      {{-0.6f, 2.0f, 1.3f}, {360, 140, 360}},
      {{0.3f, 1.2f, 0.7f}, {180, -60, 180}}}},
    {"SpinBall_2",
     {kUnmoved,
      Leaning(22, 3),
      Leaning(6, 7),
      {{-0.5f, 1.7f, 1.1f}, {360, 100, 180}},
      {{0.7f, 2.1f, 1.4f}, {360, -150, 360}}}},
    {"StumpingLeft_1",
     {Leaning(-4, 15),
      Leaning(0, 9),
      Leaning(0, 4),
      {{1.6f, 2.0f, -0.4f}, {360, 130, 360}},
      {{2.1f, 1.5f, 0.3f}, {180, -80, 540}}}},
    {"StumpingLeft_2",
     {Leaning(6, 10),
      kUnmoved,
      kUnmoved,
      {{1.0f, 2.2f, 0.6f}, {360, 60, 360}},
      {{1.2f, 0.9f, -0.3f}, {180, -40, 180}}}},
    {"StumpingLeft_3",
     {Leaning(-8, 20),
      Leaning(3, 24),
      Leaning(-3, 30),
      {{2.4f, 2.6f, -0.6f}, {540, 220, 540}},
      {{2.8f, 1.9f, 0.5f}, {360, -160, 720}}}},
    {"StumpingRight_1",
     {Leaning(0, -4),
      Leaning(0, -9),
      Leaning(-4, -15),
      {{-2.1f, 1.5f, 0.3f}, {180, 80, 540}},
      {{-1.6f, 2.0f, -0.4f}, {360, -130, 360}}}},
    {"StumpingRight_2",
     {kUnmoved,
      kUnmoved,
      Leaning(6, -10),
      {{-1.2f, 0.9f, -0.3f}, {180, 40, 180}},
      {{-1.0f, 2.2f, 0.6f}, {360, -60, 360}}}},
    {"StumpingRight_3",
     {Leaning(-10, -16),
      Leaning(-26, -8),
      Leaning(-6, -3),
      {{-1.4f, 2.4f, -1.6f}, {360, 160, 540}},
      {{-0.6f, 2.8f, -2.0f}, {540, -220, 360}}}},
    {"Normal", {}},
};

/// A parabola to the ground, and a short slide along it.
anim::Curve<Vec3> Flight(Vec3 from, Vec3 velocity) {
    constexpr int kSteps = 16;
    constexpr float kSlideSeconds = 0.2f;
    // A stump's home is at height 0, below kLyingHeight, so its fall would be negative; it is held
    // at 0 and the stump lands at the height it left. A bail falls 0.768 - 0.025 = 0.743 m.
    const float fall = std::max(from.y - kLyingHeight, 0.0f);
    // The later root of the equation of the fall. A stump thrown up at 3.6 m/s is in the air for
    // 7.2 / 9.81 = 0.73 s, and a bail thrown up at 3 m/s for about 0.8 s.
    const float airborne = (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * kGravity * fall)) / kGravity;

    anim::Curve<Vec3> path;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = airborne * static_cast<float>(step) / kSteps;
        path.keys.push_back({t, from + velocity * t - kUp * (kGravity * t * t / 2)});
    }
    // The slide covers a third of what full speed would in that time: at 4.2 m/s, 0.28 m in 0.2 s.
    // WithY discards the vertical part, which would otherwise push the piece away from the ground.
    const Vec3 rest = path.keys.back().value + velocity * (kSlideSeconds / 3);
    path.keys.push_back({airborne + kSlideSeconds, rest.WithY(kLyingHeight)});
    return path;
}

void AddFate(anim::Clip& clip, const Piece& piece, const Fate& fate) {
    const bool thrown = fate.velocity != Vec3{};
    // A piece that is not thrown still gets a position key at its home, so the clip also brings
    // back one that an earlier clip had thrown.
    const auto path = thrown ? Flight(piece.home, fate.velocity) : anim::Curve<Vec3>{{kKnockSeconds, piece.home}};
    // The last key of a flight is the end of the slide and the one before it is the landing, so
    // the tumbling stops as the piece touches the ground.
    const float settled = thrown ? path.keys[path.keys.size() - 2].time : kKnockSeconds;
    clip.Move(piece.name, path).Turn(piece.name, {{0, {}}, {settled, fate.turn}});
}

}  // namespace

Ref<render::MeshRenderer> AddBallModel(Node& node) {
    auto& ball = node.Add<render::MeshRenderer>(render::Mesh::Load("Cast/ball"), PaintedMaterial(kLeatherGloss));
    ball.castsShadow = true;
    return ball;
}

Wicket BuildWicket(Node& parent, std::string name) {
    Wicket wicket{.node = parent.AddChild(std::move(name))};
    const render::MaterialPtr varnish = PaintedMaterial(kVarnishGloss);
    for (const Piece& piece : kPieces) {
        Node& node = wicket.node->AddChild(piece.name, piece.home);
        node.Add<render::MeshRenderer>(render::Mesh::Load(piece.mesh), varnish).castsShadow = true;
    }
    for (const auto& [clipName, fates] : kBreaks) {
        const anim::ClipRef clip = wicket.clips.emplace_back(anim::Clip::Make(clipName));
        for (std::size_t i = 0; i < std::size(kPieces); ++i) AddFate(*clip, kPieces[i], fates[i]);
    }
    wicket.clipPlayer = wicket.node->Add<anim::ClipPlayer>(wicket.clips);
    wicket.clipPlayer->clip = wicket.clips.back();
    return wicket;
}

}  // namespace wick::game::cast
