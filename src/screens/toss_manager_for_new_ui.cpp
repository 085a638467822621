/*
 * Runs a toss panel by polling: each Update1 sets the panel's visibility from the match state,
 * shows either the player's options or the opponent's choice, and reads the two buttons. A tap
 * goes straight to the match as a choice to bat or to bowl. The public flags are inputs that other
 * code sets before the update.
 */
#include "screens/toss_manager_for_new_ui.h"

#include "engine/base/per_run.h"
#include "engine/ui/image.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "screens/touch_area.h"

namespace wick::game {
namespace {

// One a run, so that a game started again in the same process finds its own.
Ref<TossManagerForNewUI>& TheInstance() {
    struct Holder {
        Ref<TossManagerForNewUI> instance;
    };
    return PerRun<Holder>().instance;
}

/// True when the button has been tapped.
bool WorkButton(ui::Image& button, const char* resting, const char* pressed) {
    const TouchArea& area = *button.node().Get<TouchArea>();
    if (area.WentDown()) button.sprite = ui::Sprite(pressed);
    // Tested after the press, so a touch that begins and ends within one frame still leaves the
    // resting picture.
    if (area.WasReleased()) button.sprite = ui::Sprite(resting);
    return area.WasReleased();
}

}  // namespace

Ref<TossManagerForNewUI> TossManagerForNewUI::Instance() {
    return TheInstance();
}

void TossManagerForNewUI::OnFirstFrame() {
    // Instance() gives an empty reference until this first frame has run.
    TheInstance() = this;
}

void TossManagerForNewUI::Update1() {
    MainTossScreen->SetActive(TheMatch().currentState == INGAME_STATES::TOSS_RESULT);
    if (MainTossScreen->IsActive()) ShowResult();
    ReadTouch();
}

void TossManagerForNewUI::ShowResult() {
    PlayerWonOption->SetActive(ShowPlayerTossSelectionScreen);
    PlayerLoseOtion->SetActive(!ShowPlayerTossSelectionScreen);
    if (ShowPlayerTossSelectionScreen) return;
    // With neither flag set, the picture keeps its last sprite.
    if (OpponentSelectbatting) OpponentSelectOption->sprite = ui::Sprite("BATTING");
    if (OpponentSelectBowling) OpponentSelectOption->sprite = ui::Sprite("bowling");
}

void TossManagerForNewUI::ReadTouch() {
    if (WorkButton(*TossButton[0], "BATTING", "BATTING_Active")) TheMatch().PlayerSelectbatting();
    if (WorkButton(*TossButton[1], "bowling", "BOWLING_Active")) TheMatch().PlayerSelectBowling();
}

}  // namespace wick::game
