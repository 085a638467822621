/*
 * Builds the match under one root, each step filling or reading the shared actors and fixtures.
 * The batsmen need the run points and the joystick, and the officials and lessons need the
 * batsmen, so the order matters.
 */
#include "scenes/match_scene.h"

#include "match/delivery/batsman_script.h"
#include "scenes/match_officials.h"
#include "scenes/match_scene_pieces.h"
#include "screens/lessons.h"

namespace wick::game {

void AssembleMatchScene() {
    Node& root = Node::Create("InGame");
    MatchActors actors;
    match_scene::BattingFixtures fixtures;

    match_scene::AddField(root, actors, fixtures);
    Node& cursor = match_scene::AddControls(root, fixtures);
    match_scene::AddBall(root, actors);
    match_scene::AddBowler(root, actors);
    match_scene::AddBatsmen(root, actors, fixtures);
    AddOfficials(root, actors);
    AddLessons(root, cursor, actors.playerStriker->node());
}

}  // namespace wick::game
