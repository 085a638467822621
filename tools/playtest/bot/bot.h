#pragma once

#include <functional>

#include "playtest/bot/batting_bot.h"
#include "playtest/bot/bowling_bot.h"
#include "playtest/bot/hands.h"

namespace wick::playtest {

// Plays a quick match by touch alone, from whichever screen the game is on: through the consent, the menus and the
// lessons to the match summary.
//
//     Bot bot(session, {.mode = ePlayMode::BAT_ONLY});
//     bot.PlayUntil([] { return TheMatch().WicketCount > 0; });
class Bot {
public:
    Bot(Session& session, const MatchPlan& plan) : plan(plan), hands(session, plan) {}

    // One gesture, or a short wait. To see every frame, listen to Session::stepped.
    void Act();
    // `done` is asked between gestures. False when it has not come true in the time that the planned match can take.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done);
    [[nodiscard]] bool PlayToFirstBall();
    [[nodiscard]] bool PlayToSummary();

private:
    MatchPlan plan;
    Hands hands;
    BattingBot batsman{hands};
    BowlingBot bowler{hands};
};

}  // namespace wick::playtest
