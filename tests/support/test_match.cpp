/*
 * Boots a whole game on a fresh profile and plays it to the first ball, then lets a test move it
 * on stage by stage. The preferences reach the disk before the session exists, because the folder
 * is made first and PrepareProfile runs inside the session's initialiser. The waits go through the
 * bot and end in Require, which throws with the game state when play does not get there.
 */
#include "support/test_match.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "core/game_manager.h"
#include "match/delivery/ball_script.h"
#include "match/roles.h"
#include "playtest/game_state.h"

namespace wick::test {
namespace {

const std::map<std::string, int> kLessonsLearnt{
    {"showBattingtutorial", -1}, {"showBowlingTutorial", -1}, {"NoOfTutorialBallsHit", 99}, {"NoOfBallTutorial", 99}};

playtest::SessionOptions PrepareProfile(const MatchOptions& options, const std::filesystem::path& folder) {
    std::map<std::string, int> prefs = options.prefs;
    // insert keeps a key that is already there, so a preference that the test set itself wins over
    // these.
    if (!options.lessons) prefs.insert(kLessonsLearnt.begin(), kLessonsLearnt.end());
    JsonValue integers = JsonValue::Object();
    for (const auto& [key, value] : prefs) integers.Set(key, value);
    if (!WriteFileSafely(folder / "prefs.json", JsonValue().Set("int", integers).Dump()))
        throw std::runtime_error("no profile");

    playtest::SessionOptions session;
    session.dataFolder = folder;
    session.seed = options.plan.seed;
    session.lowestPrinted = Log::Level::Fault;
    session.deviceSettings = {{"reachable", "false"}, {"adverts", "none"}};
    return session;
}

void Require(bool reached) {
    if (!reached) throw std::runtime_error("play is stuck at " + playtest::GameState().Dump());
}

}  // namespace

TestMatch::TestMatch(const MatchOptions& options)
    : session(PrepareProfile(options, folder.Path())), bot(session, options.plan) {
    PlayUntil([] { return static_cast<bool>(game::GameManager::SharedInstance()); });
    session.Step();  // its first frame reads the switches that these override
    game::TheGame().UseNewWKPosition = options.keeperStandsBack;
    if (options.olderBatCollision) game::TheGame().listIgnoredDiffForNewBatCollision = {"easy", "medium", "hard"};
    Require(bot.PlayToFirstBall());
}

TestMatch::~TestMatch() {
    EXPECT_EQ(TakeFaults(), 0);
}

void TestMatch::PlayUntil(const std::function<bool()>& done) {
    Require(bot.PlayUntil(done));
}

void TestMatch::Release() {
    PlayUntil([] {
        const auto ball = game::BallScript::SharedInstance();
        return ball && ball->useTranslate == game::BallScript::kTravelling;
    });
}

const playtest::BallRecord& TestMatch::FinishBall() {
    // The count is taken at the call, so with 2 balls recorded this waits for the third.
    PlayUntil([this, bowled = scorer.balls.size()] { return scorer.balls.size() > bowled; });
    return scorer.balls.back();
}

int TestMatch::TakeFaults() {
    // With 3 faults logged and 1 taken before, this gives 2 and stores 3, so a second call gives 0
    // and the destructor's check passes.
    return Log::FaultCount() - std::exchange(takenFaults, Log::FaultCount());
}

}  // namespace wick::test
