#pragma once

#include "engine/scene/node.h"
#include "scenes/match_actors.h"

namespace wick::render {
class Camera;
}

namespace wick::game {

class CameraManager;
class InGamecontroller;
class MaterialChecker;

// Adds all who run, field and film the match: the controller, the umpire, the striker's wicket, the fielders and the
// keeper, the wardrobe, the toss and the cameras.
void AddOfficials(Node& root, const MatchActors& actors);

// Its steps, each in a match_scene_*.cpp of its own.
namespace match_scene {

inline constexpr Vec3 kUmpireSpot{0, 0, -12.6f};

void AddFieldingSide(Node& root, const MatchActors& actors, InGamecontroller& match, MaterialChecker& wardrobe);
void AddTossSet(Node& controller, const MatchActors& actors, const cast::Outfit& umpireOutfit);
// The main camera, with its rig and all the markers that place it.
CameraManager& AddMainCamera(Node& root, const MatchActors& actors);
// The cameras that are moved by clips.
void AddCutaways(Node& root, CameraManager& cameras);
// The field map and the view of the runs.
void AddInsets(Node& root, const MatchActors& actors, const InGamecontroller& match, CameraManager& cameras);

}  // namespace match_scene
}  // namespace wick::game
