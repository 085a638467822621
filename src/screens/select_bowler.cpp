/*
 * Shows the bowling side's card and, when the player's side is bowling, takes his choice of bowler
 * into the game's BowlerIndex. FillData has the game prepare the selection before it reads the
 * side and fills the card. Choose may then replace the bowler, and the Next button updates the
 * match's appearance before it lets the game go on.
 */
#include "screens/select_bowler.h"

#include "core/game_manager.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "menus/theme/page.h"
#include "plugins/plugins.h"
#include "presentation/material_checker.h"
#include "screens/panels.h"

namespace wick::game {

using namespace theme;

namespace {

bool IsFirstOverToCome(const InGamecontroller& match) {
    return match.NoOfOversDone == 0 && match.NoOfBallsThrown == 0;
}

}  // namespace

void SelectBowler::OnEnable() {
    FillData();
    ui::RestartById(m_AnimationList, "SelectBowlerEnter");
    plugins::VKPluginsLogs::Log("### Showing float for Bowler select");
    ShowBackdrop();
}

void SelectBowler::FillData() {
    GameManager& game = TheGame();
    game.SelectBowlerSceenUI();
    const Side side = Side::Bowling();
    m_HeadingLabel->text = side.isPlayers ? "SELECT BOWLER" : "OPPOSITION BOWLER";
    // Only the player's own side is given the previous bowler; for the opposition the card gets no
    // such entry.
    card.Fill(side, side.isPlayers ? std::optional(game.prevBowlerIndex) : std::nullopt);
}

void SelectBowler::Choose(BowlerInfo& row) {
    GameManager& game = TheGame();
    // Once a ball has been thrown, the bowler can change only while OverChange is set. Such a tap
    // is dropped without a sound, unlike the refusals below.
    if (!game.OverChange && TheMatch().NoOfBallsThrown != 0) return;
    PlayUiSound(eSoundName::Select_sfx);
    const Player_Details& player = *game.PlayerTeam.at(row.PlayerIndex);
    // Despite its name, prevBowlerIndex is compared with a PlayerId, and BowlerIndex receives one
    // too. The row's PlayerIndex serves only to look the man up in the team, so the two must not
    // be mixed.
    if (!player.isBowlerAvailable || player.PlayerId == game.prevBowlerIndex) return;
    game.BowlerIndex = player.PlayerId;
    card.Highlight(row);
}

void SelectBowler::OnNextButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    GameManager& game = TheGame();
    if (game.m_startBatsmanScreen || IsFirstOverToCome(TheMatch())) {
        TheMatch().setTeamTextures(false);
    } else {
        MaterialChecker::Instance()->OnBowlerChanged(game.prevBowlerIndex, game.BowlerIndex);
    }
    game.OnStartBowlerSelectScreenUINextButtonClick();
}

void LayOutSelectBowler(Node& root) {
    auto& screen = root.Add<SelectBowler>();
    const Page page(root, "");
    screen.UseBackdrops(page);
    screen.m_HeadingLabel = page.title;
    screen.card.LayOut(page.body);
    screen.m_AnimationList = {page.body.Enters("SelectBowlerEnter")};
    page.AddNext().OnClick(screen, &SelectBowler::OnNextButtonClick);
}

}  // namespace wick::game
