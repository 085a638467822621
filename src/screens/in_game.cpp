/*
 * Shows a panel with a Next button over the match and moves the match on when it is pressed. The
 * panel is laid out hidden, and EnableEntireGroundPanel shows or hides it. A press switches off
 * the ground view camera, if there is a camera manager, and then sets the match's next state, if
 * there is a match.
 */
#include "screens/in_game.h"

#include "core/game_manager.h"
#include "core/navigation.h"
#include "engine/base/per_run.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "menus/theme/view.h"
#include "presentation/camera_manager.h"
#include "screens/match_screen.h"
#include "screens/panels.h"

namespace wick::game {

using namespace theme;

namespace {

// One a run, so that a game started again in the same process finds its own.
Ref<InGame>& TheInstance() {
    struct Holder {
        Ref<InGame> instance;
    };
    return PerRun<Holder>().instance;
}

INGAME_STATES NextState(const InGamecontroller& match) {
    // Outside a tournament, a match whose isBattingBowling is unset goes to the target screen and
    // passes over the toss. Otherwise the toss screen leads to its result, and any other state
    // leads to the toss screen.
    if (!match.isBattingBowling && !TheGame().isPlayingTournament()) return INGAME_STATES::TARGET_SCREEN;
    return match.currentState == INGAME_STATES::TOSS_SCREEN ? INGAME_STATES::TOSS_RESULT : INGAME_STATES::TOSS_SCREEN;
}

}  // namespace

Ref<InGame> InGame::instance() {
    return TheInstance();
}

void InGame::OnCreate() {
    // Other code finds the screen through instance(), which holds nothing useful before this has
    // run.
    TheInstance() = this;
}

void InGame::EnableEntireGroundPanel(bool show) {
    m_entergroundPanel->SetActive(show);
}

void InGame::OnNextButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    if (const auto cameras = CameraManager::SharedInstance()) cameras->DisableEntireGroundViewCamera();
    if (const auto match = InGamecontroller::SharedInstance()) match->setCurrentInGameStateTo(NextState(*match));
    ClearBackKeyLatches();
}

void LayOutInGame(Node& root) {
    auto& screen = root.Add<InGame>();
    const View panel = View(root).Group("GroundView").Hidden();
    screen.m_entergroundPanel = panel;
    panel.Button("Next", "NEXT", Look::Primary, icon::kRight)
        .At(BottomRight, -40, -18, 260, 68)
        .OnClick(screen, &InGame::OnNextButtonClick);
}

}  // namespace wick::game
