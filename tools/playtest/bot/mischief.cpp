/*
 * Turns a table of average spacings into rare, random disturbances made through the bot's hands.
 * `MakeMischief` tries the entries in order and stops at the first whose chance comes up, so one
 * call makes at most one disturbance. The run toggle and the boosters are reached through the
 * score screen's instance, so calls belong in play.
 */
#include "playtest/bot/mischief.h"

#include "engine/ui/toggle.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "screens/in_game_score.h"

namespace wick::playtest {
namespace {

using namespace game;

Vec2 Anywhere(Hands& hands) {
    // Braces fix the order of the draws, x before y, so the same luck gives the same point.
    return Screen::Size() * Vec2{hands.luck.Value(), hands.luck.Value()};
}

void Scribble(Hands& hands) {
    const Vec2 from = Anywhere(hands);
    hands.Drag(from, hands.Chance(0.5f) ? from : Anywhere(hands));
}

void RunOrTurnBack(Hands& hands) {
    hands.Press(InGameScore::instance()->m_runToggle->node());
}

void UseBooster(Hands& hands) {
    const InGameScore& hud = *InGameScore::instance();
    hands.Press(hands.luck.Pick(TheMatch().isPlayerBatting ? hud.m_BattingPowerups : hud.m_BowlingPowerups));
}

void Pause(Hands& hands) {
    hands.session.Back();
}

void Suspend(Hands& hands) {
    hands.session.SetSuspended(true);
    hands.session.Step(hands.luck.Range(1, 100));
    hands.session.SetSuspended(false);
}

void QuitAndComeBack(Hands& hands) {
    hands.session.Restart();
}

constexpr struct {
    float secondsApart;
    void (*make)(Hands&);
} kMischief[] = {
    {4, Scribble}, {3, RunOrTurnBack}, {10, UseBooster}, {40, Pause}, {60, Suspend}, {200, QuitAndComeBack},
};

}  // namespace

bool MakeMischief(Hands& hands) {
    for (const auto& [secondsApart, make] : kMischief) {
        // A spacing of 4 seconds becomes a chance of one in 4 * kFramesPerSecond, which holds as
        // an average only when this is asked once a frame.
        if (!hands.Chance(1 / (secondsApart * kFramesPerSecond))) continue;
        make(hands);
        return true;
    }
    return false;
}

}  // namespace wick::playtest
