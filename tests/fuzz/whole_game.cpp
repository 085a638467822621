/*
 * Drives the whole game through a playtest session and aborts on a logged fault at a restart or at
 * the end. The constructor and Restart both wait for the first screen, so that a press afterwards
 * finds it settled. PressIfShown and PlayLaunchedMatch go only as far as the input lets them: a
 * button not shown or a match that does not load is no failure.
 */
#include "whole_game.h"

#include "core/scene_names.h"
#include "engine/ui/inspection.h"
#include "menus/main.h"

namespace wick::fuzz {
namespace {

constexpr int kFramesToSettle = 20;
constexpr int kFramesToLoad = 120;
constexpr int kFramesOfPlay = 150;

playtest::SessionOptions OptionsFor(const Files& files) {
    playtest::SessionOptions options;
    // Only the folder is taken from the config, but the call also empties it and writes the files,
    // which has to happen before the session starts.
    options.dataFolder = ScratchConfig(files).dataFolder;
    options.lowestPrinted = Log::Level::Fault;
    options.keepJournal = false;
    options.deviceSettings = {{"reachable", "false"}, {"adverts", "none"}};
    return options;
}

}  // namespace

JsonValue ReturningPlayer() {
    JsonValue ints = JsonValue::Object{{"EULA", 1},
                                       {"FirstTime", 1},
                                       {"GameFirstStart", 2},
                                       {"TotalCoinsEarned", 1500},
                                       {"showBattingtutorial", -1},
                                       {"showBowlingTutorial", -1},
                                       {"NoOfTutorialBallsHit", 99},
                                       {"NoOfBallTutorial", 99}};
    return JsonValue()
        .Set("int", std::move(ints))
        .Set("float", JsonValue::Object{{"Age_Gate_User_Age", 30.0f}})
        .Set("string", JsonValue::Object{{"unbiasedTimer", "662380416000000000"}});  // the next bonus, in 2100
}

GameRun::GameRun(const Files& files) : session(OptionsFor(files)) {
    AwaitFirstScreen();
}

void GameRun::AwaitFirstScreen() {
    // Unlike a missing button, a game that never reaches its first screen aborts the run.
    Expect(session.StepUntil([] { return static_cast<bool>(game::Main::Canvas()); }), "no first screen");
    session.Step(3 * kFramesToSettle);
}

void GameRun::Restart() {
    Expect(Log::FaultCount() == 0, "the run logged a fault");
    session.Restart();
    AwaitFirstScreen();
}

GameRun::~GameRun() {
    Expect(Log::FaultCount() == 0, "the run logged a fault");
}

void GameRun::PressIfShown(std::string_view words) {
    if (!ui::FindTappable(words)) return;
    session.Press(words);
    session.Step(kFramesToSettle);
}

bool GameRun::PlayLaunchedMatch() {
    // The wait ends after 120 frames, as the input may have led to no match at all.
    if (!session.StepUntil([] { return Scenes::IsLoaded(game::scene::kMatch); }, kFramesToLoad)) return false;
    session.Step(kFramesOfPlay);
    return true;
}

}  // namespace wick::fuzz
