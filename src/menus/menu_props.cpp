/*
 * Shows the menu's player model by game state and clears away fireworks. The state is read on
 * creation and at each call of CheckMenuPlayerToShingaowOrNot, so a later change of state needs
 * another call.
 */
#include "menus/menu_props.h"

namespace wick::game {
namespace {

constexpr float kFireworkSeconds = 5;

struct Latest {
    Ref<ShowPlayerAndMenu> prop;
};

}  // namespace

Ref<ShowPlayerAndMenu> ShowPlayerAndMenu::Instance() {
    return PerRun<Latest>().prop;
}

void ShowPlayerAndMenu::CheckMenuPlayerToShingaowOrNot() {
    GameCurrentState = GameStates::currentState();
    if (Player) Player->SetActive(GameCurrentState == GAME_STATE::MAIN_MENU);
}

void ShowPlayerAndMenu::OnCreate() {
    // The one created last takes the place of any before it.
    PerRun<Latest>().prop = this;
    CheckMenuPlayerToShingaowOrNot();
}

void FireWorkDestroy::OnFirstFrame() {
    CallAfter(kFireworkSeconds, [this] { node().Destroy(); });
}

}  // namespace wick::game
