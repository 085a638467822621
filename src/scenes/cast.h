#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "engine/render/mesh_renderer.h"

// The people and props of a match, ready to be given their game components and colliders.
// Each builder adds one child to `parent`. A figure stands on its node's origin and faces along its z.

namespace wick::game::cast {

/// The shared materials that a figure wears. Any that is left out is made plain.
struct Outfit {
    render::MaterialPtr jersey{};  // shirt, trousers and cap
    render::MaterialPtr kit{};     // pads, gloves and helmet
};

/// Cloth and gear materials with no texture yet: the kit textures go into `mainTexture`.
Outfit NewOutfit();
/// The material at "Materials/Player_Skins_Materials/" + the name of an `eCharacterSkin`; none for any other path.
render::MaterialPtr LoadSkinMaterial(std::string_view path);

struct Figure {
    Ref<Node> model;               // carries the rig and the animator: add the `AnimEventListener` here
    Ref<anim::Animator> animator;  // none on the figures that have a `clipPlayer`
    Ref<anim::Rig> rig;  // `Attach` gives more nodes: "hips", "chest", "head", "thigh_L", "shin_R", "hand_L"...
    Ref<render::SkinnedMeshRenderer> body;  // slot 0 skin, 1 jersey, 2 kit
    Ref<render::SkinnedMeshRenderer> face;  // the skin alone. These two are all that is drawn, but for bats and balls
};

/// His clips have the bowler along z, and a right-hander's off side along x.
struct Batsman : Figure {
    /// The same clips, mirrored. A striker starts with the right one.
    anim::ControllerRef rightController, leftController;
    Ref<Node> batRight, batLeft;  // the left one starts hidden
    Ref<Node> elbowGuardLeft, elbowGuardRight;
    Ref<Node> sweetSpotRight, sweetSpotLeft;  // follow the middle of each bat; the striker's only
};

Batsman BuildStriker(Node& parent, const Outfit& outfit);
/// His `leftController` carries the bat in the left hand, as he does for a bowler on the left side.
Batsman BuildRunner(Node& parent, const Outfit& outfit);
/// Where the middle of a right-hander's bat is on the hit frame of a clip such as "Batsman@Pull", in the model's space.
Vec3 HitPointOf(std::string_view clipName);

struct Bowler : Figure {
    Ref<render::MeshRenderer> ballInHand;
};

Bowler BuildBowler(Node& parent, const Outfit& outfit);

/// The name of the event by which a run-up asks for the delivery; its `intParameter` is the bowler's throwing state.
inline constexpr const char* kBowlerStateEvent = "setCurrentStateTo";

/// One way of coming in to bowl. Positions are in the space of the bowler's parent.
struct RunUp {
    anim::ClipRef clip;  // for a `ClipPlayer` on the bowler's own node, which it moves from `mark`
    Vec3 mark;
    Vec3 release;       // of the ball in his hand
    float timeToThrow;  // seconds from the clip's event to the release
};

enum class Pace { Fast, Spin };
/// The run-up that lets go of the ball above (`releaseX`, `releaseZ`), running along z.
RunUp MakeRunUp(std::string name, Pace pace, float releaseX, float releaseZ);

struct Fielder : Figure {
    Ref<Node> ballInHand;  // has a `MeshRenderer`, switched off
};

/// The fielder who stands in for the bowler is bareheaded, as the bowler is.
enum class Headwear { Cap, Bare };
Fielder BuildFielder(Node& parent, const Outfit& outfit, Headwear headwear = Headwear::Cap);

struct Keeper : Figure {
    Ref<Node> ballInLeftGlove, ballInRightGlove;  // each has a `MeshRenderer`, switched off
};

Keeper BuildKeeper(Node& parent, const Outfit& outfit);
/// He wears only the jersey material, with an umpire's texture.
Figure BuildUmpire(Node& parent, const Outfit& outfit);

/// A figure with a simple clip player on its model, which starts its one clip by itself.
struct Extra : Figure {
    Ref<anim::ClipPlayer> clipPlayer;
};

enum class TossRole { Umpire, TossingCaptain, CallingCaptain };
/// Unlike the other builders, this makes `node` itself the model, and moves it to its place around `kTossSpot`.
Extra MakeTossFigure(Node& node, TossRole role, const Outfit& outfit);
/// Gives `node` the coin's `MeshRenderer` and a `ClipPlayer`.
void MakeTossCoin(Node& node);
/// The three face the bowler's end (lesser z) from here, for the length of their clips.
inline constexpr Vec3 kTossSpot{0, 0, 0};
inline constexpr float kTossSeconds = 6;

/// Dances for ever. The tag "CheerGirls" is on the model.
Extra BuildCheerleader(Node& parent, Color dress);

inline constexpr float kBallRadius = 0.055f;
/// Gives `node` the ball's renderer.
Ref<render::MeshRenderer> AddBallModel(Node& node);

struct Wicket {
    Ref<Node> node;  // at the foot of the middle stump; a ball comes from lesser z
    Ref<anim::ClipPlayer> clipPlayer;
    std::vector<anim::ClipRef> clips;  // in the order of `STUMPS_ANIMATION`
};

inline constexpr Vec2 kWicketSize{0.30f, 0.78f};  // across, and up to the bails
Wicket BuildWicket(Node& parent, std::string name);

}  // namespace wick::game::cast
