#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/bot/bot.h"
#include "playtest/bot/scorer.h"
#include "playtest/session.h"

namespace wick::test {

struct MatchOptions {
    playtest::MatchPlan plan{.mode = game::ePlayMode::BAT_ONLY, .skill = playtest::Skill::Idle};
    bool lessons = false;
    bool keeperStandsBack = false;  // these two are remote switches
    bool olderBatCollision = false;
    std::map<std::string, int> prefs{};  // stored before the game starts
};

// The whole game, booted and played by the bot through the menus to the first ball of a quick match. A fault fails
// the test. Reach the actors through match/roles.h.
//
//     TestMatch match;
//     match.Release();                  // the ball has just left the hand
//     TheBall().BallCursor->SetPosition(...);
//     const BallRecord& ball = match.FinishBall();
class TestMatch {
public:
    explicit TestMatch(const MatchOptions& options = {});
    ~TestMatch();

    // These throw when play does not get there.
    void PlayUntil(const std::function<bool()>& done);
    void Release();
    // Plays on until the delivery in progress, or else the next, has ended.
    const playtest::BallRecord& FinishBall();

    // The faults so far, which then no longer fail the test.
    int TakeFaults();

private:
    TemporaryFolder folder;
    int takenFaults = 0;

public:
    playtest::Session session;
    playtest::Scorer scorer{session};
    playtest::Bot bot;
};

}  // namespace wick::test
