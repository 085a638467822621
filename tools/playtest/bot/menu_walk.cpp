#include "playtest/bot/menu_walk.h"

#include "core/game_manager.h"
#include "core/navigation.h"
#include "menus/main.h"
#include "menus/pop_up_manager.h"
#include "menus/ui_menu_controller.h"

namespace wick::playtest {
namespace {

using namespace game;

// A player looks at a screen before touching it; the hands wait longer before a press where the last one was.
constexpr int kFramesToReadAScreen = 6;

void SetUpQuickMatch(Hands& hands, const MatchPlan& plan) {
    const GameManager& game = *GameManager::SharedInstance();
    if (game.CurrPlayMode != plan.mode) {
        hands.Press({"Mode"});
    } else if (game.CurrentDifficulty != plan.difficulty) {
        hands.Press({"Difficulty"});
    } else if (GameManager::overs.at(game.OverIndex) != plan.overs) {
        hands.Press({"Overs"});
    } else {
        hands.Press({"Play", "PayCoins"});
    }
}

// Controls are pressed by their names, since what they say comes from a table of texts that a server may replace.
void WalkScreen(Hands& hands, const MatchPlan& plan, MenuState screen) {
    switch (screen) {
        case MenuState::LEGAL_AGREEMENT: hands.Press({"Confirm", "Earlier", "Accept"}); break;
        case MenuState::MAIN_MENU: hands.Press({"QUICKMATCH"}); break;
        case MenuState::QUICK_MATCH: SetUpQuickMatch(hands, plan); break;
        case MenuState::TOSSWIN: hands.Press({hands.Chance(0.5f) ? "Batting" : "Bowling"}); break;
        default: hands.Press({"Claim", "Play", "Next", "Back"}); break;
    }
}

}  // namespace

bool WalkMenus(Hands& hands, const MatchPlan& plan) {
    if (!Main::Canvas()) {
        hands.session.Step(kFramesToReadAScreen);
        return true;
    }

    const MenuState screen = Main::MyUiMenuControl().CurrentMenuState;
    if (Input::IsWithheld()) {
        hands.Press({"Close"});
    } else if (PopUpManager::IsPopUpActive()) {
        hands.Press({"Yes", "OK", "Resume", "Back"});
    } else if (screen != MenuState::INGAME_SCORE) {
        WalkScreen(hands, plan, screen);
    } else {
        return false;
    }
    hands.session.Step(kFramesToReadAScreen);
    return true;
}

}  // namespace wick::playtest
