/*
 * Makes the people and the coin of the toss, and the cheerleaders, each of whom plays a single
 * clip by itself without a controller. The coin has no recorded motion: its path is computed from
 * the marks and the hand position in the tossing captain's motion, so that it leaves his palm when
 * he flicks it.
 */
#include "scenes/cast/dressing.h"
#include "scenes/cast/repertoire.h"

namespace wick::game::cast {
namespace {

struct TossPart {
    const char* body;
    const char* clip;
    Vec3 place;  // from the spot
    float yaw;
};

// Indexed by the value of TossRole, so the rows must keep the order of that enum.
constexpr TossPart kTossParts[] = {
    // by TossRole
    {"umpire", "Toss@Umpire", {0, 0, 0.45f}, 180},
    {"fielder", "Toss@TossingCaptain", {-1.0f, 0, 0}, 152},
    {"fielder", "Toss@CallingCaptain", {1.0f, 0, 0}, 208},
};

constexpr Vec3 kCoinLands{0, 0.02f, -1.1f};
constexpr float kCoinRise = 1.7f;  // metres above the straight line of its flight
constexpr float kCoinTurns = 9;
constexpr float kCoinGloss = 1;

Extra MakeExtra(const Figure& figure, std::string_view clip) {
    Extra extra{figure};
    extra.clipPlayer = figure.model->Add<anim::ClipPlayer>(std::vector{NewClip(clip)});
    extra.clipPlayer->playAutomatically = true;
    return extra;
}

anim::ClipRef CoinFlight() {
    const TossPart& captain = kTossParts[static_cast<int>(TossRole::TossingCaptain)];
    const anim::Motion& toss = MotionNamed(captain.clip);
    const float flick = TimeOfMark(toss, "Flick");
    const float land = TimeOfMark(toss, "Land");
    // The palm's position is in the captain's own space, so it is turned by his yaw and moved to
    // his place. The result is relative to the toss spot, like kCoinLands; the spot itself is
    // added with each key.
    const Vec3 hand = captain.place + Quat::Euler(0, captain.yaw, 0) * BonePoseAt(toss, "palm_R", flick).position;

    constexpr int kSteps = 24;
    anim::Curve<Vec3> path;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the coin starts in the hand,
        // ends on kCoinLands and is lifted by the full 1.7 m at t = 0.5, or 1.275 m at t = 0.25.
        path.keys.push_back(
            {Lerp(flick, land, t), kTossSpot + Lerp(hand, kCoinLands, t) + kUp * (kCoinRise * 4 * t * (1 - t))});
    }
    // As long as the captain's motion, so that coin and captain stay in step when they start
    // together. The nine turns make 3240 degrees between "Flick" and "Land".
    anim::ClipRef clip = anim::Clip::Make("Toss_Coin", toss.Length());
    clip->Move("", path).Turn("", {{flick, {}}, {land, {360 * kCoinTurns, 40, 0}}});
    return clip;
}

}  // namespace

Extra MakeTossFigure(Node& node, TossRole role, const Outfit& outfit) {
    const TossPart& part = kTossParts[static_cast<int>(role)];
    node.SetLocalPosition(kTossSpot + part.place).SetLocalEuler({0, part.yaw, 0});
    const Extra figure = MakeExtra(MakeFigure(node, part.body, outfit), part.clip);
    figure.rig->Attach("Head", "head");
    return figure;
}

void MakeTossCoin(Node& node) {
    node.Add<render::MeshRenderer>(render::Mesh::Load("Cast/coin"), PaintedMaterial(kCoinGloss)).castsShadow = true;
    node.Add<anim::ClipPlayer>(std::vector{CoinFlight()}).playAutomatically = true;
}

Extra BuildCheerleader(Node& parent, Color dress) {
    Node& model = parent.AddChild("Cheerleader").SetTag("CheerGirls");
    model.SetLocalScale({0.84f, 0.92f, 0.86f});
    const Outfit outfit{.jersey = render::Material::Lit(nullptr, dress)};
    return MakeExtra(MakeFigure(model, "cheerleader", outfit, "ASIAN_03"), "Cheerleader@Dance");
}

}  // namespace wick::game::cast
