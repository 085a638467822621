/*
 * Gathers a snapshot of the game into one JSON object, with the match nested inside it. Each call
 * builds it afresh from the live objects, so nothing here can go stale, and `GameStateField`
 * builds the whole of it to read a single field. The objects of a match or of the game may not
 * exist yet, so they are looked up and tested on each call.
 */
#include "playtest/game_state.h"

#include "core/game_manager.h"
#include "core/game_states.h"
#include "core/navigation.h"
#include "engine/engine.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/roles.h"
#include "menus/pop_up_manager.h"
#include "presentation/camera_manager.h"

namespace wick::playtest {
namespace {

using namespace game;

JsonValue MatchState() {
    const Ref<InGamecontroller> match = InGamecontroller::SharedInstance();
    // Outside a match this is an empty value, with none of the fields below.
    if (!match) return {};
    const Ref<BatsmanScript> striker = BatsmanScript::SharedInstance();
    const Ref<BallScript> ball = BallScript::SharedInstance();
    // Without a ball the position is a default Vec3, so its numbers alone do not show that a ball
    // exists.
    const Vec3 place = ball ? ball->node().Position() : Vec3{};
    return JsonValue::Object{
        {"state", NameOf(match->currentState)},
        {"camera", NameOf(TheCameras().cameraType)},
        {"striker", NameOf(striker ? striker->currentState : BATSMAN_STATES::NONE)},
        {"umpire", NameOf(TheUmpire().currentDecision)},
        {"playerBatting", match->isPlayerBatting},
        {"runs", match->CurrentMatchRuns},
        {"wickets", match->WicketCount},
        {"overs", match->NoOfOversDone},
        {"balls", match->goodBallCnt},
        {"extras", match->TotalGameExtras},
        {"target", match->TargetRuns},
        {"ball", JsonValue::Array{place.x, place.y, place.z}},
    };
}

}  // namespace

JsonValue GameState() {
    const Ref<GameManager> manager = GameManager::SharedInstance();
    return JsonValue::Object{
        {"frame", Time::FrameCount()},
        {"scene", Scenes::ActiveName()},
        {"game", NameOf(GameStates::currentState())},
        {"menu", NameOf(manager ? CurrentScreen() : MenuState::NONE)},
        {"popup", PopUpManager::IsPopUpActive()},
        {"timeScale", Time::Scale()},
        {"coins", manager ? manager->GetCurrentCoins() : 0},
        {"faults", Log::FaultCount()},
        {"match", MatchState()},
    };
}

std::string GameStateField(std::string_view path) {
    JsonValue field = GameState();
    // Goes one level down for each key: "match.runs" takes "match" from the snapshot and then
    // "runs" from that. With 45 runs the result is the text 45.
    for (const std::string& key : Split(path, '.')) {
        // Only objects are checked for a missing key, so a mistyped name is reported instead of
        // being waited for; a step into another kind of value is left to the subscript below.
        if (field.IsObject() && !field.Find(key)) throw std::runtime_error(fmt::format("no field '{}'", path));
        field = field[key];
    }
    return field.IsString() ? field.AsString() : field.Dump();
}

}  // namespace wick::playtest
