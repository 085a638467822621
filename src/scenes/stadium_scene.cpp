/*
 * Registers a scene for each entry of kGrounds; loading one builds the ground, a troupe of dancers
 * on either side and the component that brings in the match logic. The colours come from the teams
 * held by the GameManager, so it must exist with both sides chosen before the scene loads.
 */
#include "scenes/stadium_scene.h"

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/load_game_logic_scene.h"
#include "engine/scene/scenes.h"
#include "presentation/cheer_girls.h"
#include "scenes/cast.h"
#include "scenes/ground_assets.h"

namespace wick::game {
namespace {

constexpr int kDancersInTroupe = 3;
constexpr float kDancerSpacing = 1.9f;

/// `side` is 1 for the podium at +x and -1 for the one opposite.
void AddTroupe(Node& root, float side, Color dress) {
    Node& podium = root.AddChild("Cheerleaders", {side * ground::kPodiumDistance, ground::kPodiumHeight, 0});
    podium.SetLocalEuler({0, -90 * side, 0});
    for (int i = 0; i < kDancersInTroupe; ++i) {
        // Centres the row on the podium: i of 0, 1 and 2 gives -1.9, 0 and 1.9.
        const float across = (static_cast<float>(i) - (kDancersInTroupe - 1) / 2.0f) * kDancerSpacing;
        cast::BuildCheerleader(podium.AddChild("Dancer", {across, 0, 0}), dress);
    }
}

void AssembleStadium(const GroundLook& look) {
    const Ref<GameManager> game = GameManager::SharedInstance();
    const Color home = DataManager::Country(game->playerTeamIndex).Color;
    const Color away = DataManager::Country(game->opponentTeamIndex).Color;

    Node& root = Node::Create("Stadium");
    BuildGround(root, look, home, away);
    AddTroupe(root, 1, home);
    AddTroupe(root, -1, away);
    root.Add<CheerGirls>();
    root.Add<LoadGameLogicScene>();
}

}  // namespace

void RegisterStadiumScenes() {
    // The function keeps a reference to the entry, which holds because kGrounds lives as long as
    // the program.
    for (const GroundLook& look : kGrounds)
        Scenes::Register(std::string(look.name), [&look] { AssembleStadium(look); });
}

}  // namespace wick::game
