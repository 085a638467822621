/*
 * Tells the player how the match ended and reports the ending to the game's event calls. OnEnable
 * fills the texts from a MatchOutcome snapshot, asks for an interstitial and loads a banner; the
 * Next button takes the banner down and goes on to the match summary. FillData writes through
 * references that LayOutResultScreen sets while it builds the card.
 */
#include "screens/result_screen.h"

#include "ads/interstitials.h"
#include "core/game_manager.h"
#include "core/navigation.h"
#include "match/roles.h"
#include "menus/theme/page.h"
#include "presentation/take_screenshot_layout.h"
#include "screens/panels.h"
#include "screens/score_texts.h"

namespace wick::game {

using namespace theme;

namespace {

constexpr char kBanner[] = "Banner_ResultScreen";

}  // namespace

void ResultScreen::OnEnable() {
    m_nextButton->SetActive(true);
    FillData();
    RequestInterstitial("Match_End", "#### Requesting interstitial Match End", "#### NoAdAvavaliable: Match_End");
    LoadBanner(kBanner);
    ShowBackdrop();
}

void ResultScreen::FillData() {
    const MatchOutcome outcome = MatchOutcome::OfLastMatch();
    ShowTeam(TheGame().playerTeamIndex, *m_TeamName, *m_Flag);
    // ShowTeam has just put the team's name in this text, so the verdict is built from it and
    // written back over it. With the two lines swapped, the bare name would replace the verdict.
    m_TeamName->text = outcome.Verdict(m_TeamName->text);
    m_winningStats->text = outcome.Margin();
    m_winningStats->node().SetActive(!outcome.tied);
    // A tie outranks playerWon, here and in the event below, whatever that flag holds.
    m_Trophy->SetActive(outcome.playerWon && !outcome.tied);

    SendFirebaseEvent(outcome.tied ? "tie" : outcome.playerWon ? "win" : "loss");
    TheGame().RegisterMatchResultEvent();
}

void ResultScreen::SendFirebaseEvent(const std::string& result) {
    TheGame().SendMatchEndEvents(result);
}

void ResultScreen::OnNextButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    DestroyBanner(kBanner);
    ShowScreen(MenuState::MATCH_SUMMARY);
}

void LayOutResultScreen(Node& root) {
    auto& screen = root.Add<ResultScreen>();
    const Page page(root, "RESULT");
    screen.UseBackdrops(page);

    const View card = page.body.Panel("Card").At(Centre, 0, 0, 860, 460).Column(6, Centre, 24);
    card.Enters("")->restartsWhenEnabled = true;
    const View honours = card.Group("Honours").Size(0, 170).Row(30);
    screen.m_Flag = honours.Picture("Flag").Size(204, 136);
    screen.m_Trophy = honours.Picture("Trophy", "ui/items/trophy").Size(170, 170).Pulses({.scale = 1.06f}, 0.9f);
    screen.m_TeamName = card.Heading("Verdict", "", 72).Size(0, 84);
    screen.m_winningStats = card.Heading("Margin", "", 132).Size(0, 130).Slanted().Tint(kAccent);
    screen.m_nextButton = page.AddNext().OnClick(screen, &ResultScreen::OnNextButtonClick);
    AddScreenshotButton(page);
}

}  // namespace wick::game
