/*
 * Drives a whole match by choosing, for each gesture, who acts: the menu walk first, then the
 * lesson's Next button, mischief, and the batting or bowling bot. PlayUntil repeats Act until a
 * condition holds, and the other two waits are conditions given to it.
 */
#include "playtest/bot/bot.h"

#include "core/navigation.h"
#include "match/control/in_game_controller.h"
#include "menus/main.h"
#include "menus/ui_menu_controller.h"
#include "playtest/bot/menu_walk.h"
#include "playtest/bot/mischief.h"
#include "screens/in_game_score.h"

namespace wick::playtest {
namespace {

using namespace game;

constexpr int kMostSecondsAnOver = 600;  // for both innings, with every interruption

bool IsShowing(MenuState screen) {
    return Main::Canvas() && Main::MyUiMenuControl().CurrentMenuState == screen;
}

}  // namespace

void Bot::Act() {
    if (WalkMenus(hands, plan)) return;

    const auto match = InGamecontroller::SharedInstance();
    if (!match || !InGameScore::instance()) return hands.session.Step();
    if (InGameScore::IsFTUEScreenEnabled() && hands.Press({"Next"})) return;
    if (plan.skill == Skill::Monkey && MakeMischief(hands)) return;

    if (match->isPlayerBatting) {
        batsman.Act();
    } else {
        bowler.Act();
    }
}

bool Bot::PlayUntil(const std::function<bool()>& done) {
    // Three overs allow 1800 seconds of frames.
    int framesLeft = plan.overs * kMostSecondsAnOver * kFramesPerSecond;
    // Counts frames rather than gestures, since one gesture may take many. It refers to a local,
    // so it is removed before returning.
    hands.session.stepped.Add(&framesLeft, [&] { --framesLeft; });
    while (!done() && framesLeft > 0 && !Application::IsQuitRequested()) Act();
    hands.session.stepped.Remove(&framesLeft);
    // Asked again, as the last gesture may have both met the condition and used up the time.
    return done();
}

bool Bot::PlayToFirstBall() {
    return PlayUntil([] {
        const auto match = InGamecontroller::SharedInstance();
        return match && match->currentState == INGAME_STATES::SHOW_PITCH && IsShowing(MenuState::INGAME_SCORE);
    });
}

bool Bot::PlayToSummary() {
    return PlayUntil([] { return IsShowing(MenuState::MATCH_SUMMARY); });
}

}  // namespace wick::playtest
