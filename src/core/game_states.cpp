/*
 * Keeps the current and previous application state, with the handler that belongs to the current
 * one. A switch looks the handler up once and holds a pointer to it, so a GUI event needs no
 * search of the map. Until the first switch, no handler runs.
 */
#include "core/game_states.h"

#include <map>
#include <utility>

#include "core/game_manager.h"
#include "core/images.h"

namespace wick::game {
namespace {

struct Registry {
    GAME_STATE current = GAME_STATE::DAILY_BONUS;
    GAME_STATE previous = GAME_STATE::DAILY_BONUS;
    std::map<GAME_STATE, CurrentState> handlers;
    const CurrentState* handler = nullptr;  // never dangles: registrations last for the run
};

}  // namespace

GAME_STATE GameStates::currentState() {
    return PerRun<Registry>().current;
}

GAME_STATE GameStates::previousState() {
    return PerRun<Registry>().previous;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the map, which the check cannot follow.
void GameStates::RegisterStates(GAME_STATE state, CurrentState handler) {
    PerRun<Registry>().handlers.try_emplace(state, std::move(handler));
}

void GameStates::SetCurrent_State_TO(GAME_STATE state) {
    // Runs before the switch, so the old state is still current while the plate is reset.
    if (const auto game = GameManager::SharedInstance()) game->setSettingParameters();

    auto& registry = PerRun<Registry>();
    registry.previous = std::exchange(registry.current, state);
    // A handler registered for the state that is already current takes effect only at the next
    // switch.
    const auto found = registry.handlers.find(state);
    registry.handler = found == registry.handlers.end() ? nullptr : &found->second;
    Images::ReleaseAllImages();
}

void GameStates::RunCurrentHandler() {
    if (const CurrentState* handler = PerRun<Registry>().handler) (*handler)();
}

}  // namespace wick::game
