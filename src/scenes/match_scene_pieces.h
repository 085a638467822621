#pragma once

#include <string>
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "scenes/match_actors.h"

namespace wick::ui {
class Joystick;
class Text;
}  // namespace wick::ui

// The steps of AssembleMatchScene, each in a match_scene_*.cpp of its own.
namespace wick::game::match_scene {

// What both sides' strikers share.
struct BattingFixtures {
    Ref<Node> wideZones;
    Ref<Node> keepersCrease;
    Ref<Node> bowlersCrease;
    Ref<ui::Joystick> joystick;
    Ref<ui::Text> helperText;
};

// The turf, the rope, and the zones and marks of the pitch.
void AddField(Node& root, MatchActors& actors, BattingFixtures& fixtures);
// The bowling controls and the batting joystick. Answers the pitching cursor.
Node& AddControls(Node& root, BattingFixtures& fixtures);
void AddBall(Node& root, MatchActors& actors);
void AddBowler(Node& root, MatchActors& actors);
void AddBatsmen(Node& root, MatchActors& actors, const BattingFixtures& fixtures);

// A child of `parent` with a box trigger around its origin.
physics::BoxCollider& AddZone(Node& parent, std::string name, std::string_view tag, Vec3 centre, Vec3 size);
// A child of `parent` that shows a picture lying on the turf.
Node& AddDecal(Node& parent, std::string name, std::string_view picture, Vec2 size);

}  // namespace wick::game::match_scene
