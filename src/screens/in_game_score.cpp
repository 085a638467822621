/*
 * Keeps the score strip, the batting, bowling and fielding buttons and the umpire's decision in
 * step with the match. On each update it reads the shared InGamecontroller, which may be absent,
 * and rewrites the strip's texts only where the figures differ from those it remembers.
 * InitializeData clears that memory whenever the HUD is enabled. Other methods answer requests
 * from the match and show or hide single controls. The overs and balls are kept per run beside the
 * instance, not in the component, so they can be read after it has gone.
 */
#include "screens/in_game_score.h"

#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/teams_handler.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/runner.h"
#include "match/roles.h"
#include "menus/pop_up_manager.h"
#include "presentation/camera_manager.h"
#include "screens/bats_man_hand_tutorial.h"
#include "screens/match_screen.h"

namespace wick::game {
namespace {

constexpr int kMostRunsBeforeAnother = 3;

struct HudStatics {
    Ref<InGameScore> instance;
    int overs = 0, balls = 0;
};

const char* DecisionText(EFFECTS effect) {
    switch (effect) {
        case EFFECTS::EFFECT_4_RUNS: return "4";
        case EFFECTS::EFFECT_6_RUNS: return "6";
        case EFFECTS::EFFECT_FREE_HITS: return "FREE HIT";
        case EFFECTS::EFFECT_NO_BALL: return "NO BALL";
        case EFFECTS::EFFECT_NOT_OUT: return "NOT OUT";
        case EFFECTS::EFFECT_OUT: return "OUT";
        case EFFECTS::EFFECT_WIDE: return "WIDE";
        case EFFECTS::EFFECT_BYE: return "BYE";
        case EFFECTS::EFFECT_LEG_BYE: return "LEG BYE";
        default: return "";
    }
}

std::string DisplayName(const Player_Details& player) {
    // Cuts the name at the first bracket: "Name (c)" becomes "Name " with its space kept. Without
    // a bracket `find` gives npos and the whole name stays.
    return player.Name.substr(0, player.Name.find('('));
}

}  // namespace

Ref<InGameScore> InGameScore::instance() {
    return PerRun<HudStatics>().instance;
}

int& InGameScore::NoOfOversDone() {
    return PerRun<HudStatics>().overs;
}

int& InGameScore::goodBallCnt() {
    return PerRun<HudStatics>().balls;
}

void InGameScore::OnCreate() {
    PerRun<HudStatics>().instance = this;
}

void InGameScore::OnEnable() {
    InitializeData();
}

void InGameScore::OnDisable() {
    DisableAllPowerups();
}

void InGameScore::InitializeData() {
    m_panel->SetActive(false);
    ShowBatsmanTimingSlider(false);
    m_playerTeamName->text = TeamsHandler::SharedInstance()->GetTeamShortName(TheGame().playerTeamIndex);
    m_opponentTeamName->text = TeamsHandler::SharedInstance()->GetTeamShortName(TheGame().opponentTeamIndex);
    m_Runs->text = m_Wicket->text = "0";
    m_Overs->text = "0.0";
    // Forgetting both sets makes the next update write the texts again, even if the figures equal
    // those shown before the reset.
    shownScore_.reset();
    shownBatsmen_.reset();

    const Ref<InGamecontroller> match = InGamecontroller::SharedInstance();
    if (match && !match->isPlayerBatting && match->isEnableFieldingSelection) {
        ShowFieldName(*match);
        DisableLoft();
    }
}

void InGameScore::OnUpdate() {
    const Ref<InGamecontroller> match = InGamecontroller::SharedInstance();
    UpdateTutorialPanel();
    UpdateBattingControls();

    if (match && match->isDisplayHud) {
        match->UpdateTargetScoreText();
        UpdateScore(*match);
        UpdatePlayerData(*match);
    } else {
        ShowBatsmanTimingSlider(false);
        m_panel->SetActive(false);
    }
    m_readyImage->SetActive(match && match->currentState == INGAME_STATES::SHOW_PITCH);
    // The button's rules read the match, so they are skipped without one. This comes after the
    // strip's update but does not depend on it being shown.
    if (match) UpdateRunButton(*match);
}

bool InGameScore::IsFTUEScreenEnabled() {
    const Ref<InGamecontroller> match = InGamecontroller::SharedInstance();
    return match && (match->currentState == INGAME_STATES::TUTORIAL_BATTING ||
                     match->currentState == INGAME_STATES::TUTORIAL_BOWLING);
}

void InGameScore::UpdateTutorialPanel() {
    if (!IsFTUEScreenEnabled()) {
        m_TutorialPanel->SetActive(false);
    } else if (!m_TutorialPanel->IsActive()) {
        const bool batting = TheMatch().currentState == INGAME_STATES::TUTORIAL_BATTING;
        FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_TutorialBegin(batting ? "bat" : "ball");
        m_TutorialPanel->SetActive(true);
        TheStriker().StopBatsmanEntranceAnimations();
        TheCameras().BatsmanEnteringCamera->SetEnabled(false);
    }
}

void InGameScore::UpdateBattingControls() {
    const Ref<BatsmanScript> striker = BatsmanScript::SharedInstance();
    // The arrows are there only while the striker is taking up his position and the pause menu is
    // closed. The slide is applied under the same condition, so a pause holds him where he is.
    const bool mayMove = striker && striker->isBattingPos && !PopUpManager::IsPauseMenuActive();
    m_battingControls->SetActive(mayMove);
    if (mayMove) striker->SlidePlayerHere();
}

void InGameScore::UpdateScore(const InGamecontroller& match) {
    // While the pause menu is open, the strip and the stored scores stay as they were.
    if (PopUpManager::IsPauseMenuActive()) return;
    if (!m_panel->IsActiveInHierarchy()) {
        m_panel->SetActive(true);
        ShowBatsmanTimingSlider(false);
    }
    const StripFigures figures{match.CurrentMatchRuns, match.WicketCount, match.NoOfOversDone, match.goodBallCnt,
                               match.isPlayerBatting};
    // An empty optional differs from any figures, so the first call after a reset always writes.
    if (shownScore_ != figures) {
        shownScore_ = figures;
        m_Runs->text = ToText(figures.runs);
        m_Wicket->text = "- " + ToText(figures.wickets);
        m_Overs->text = fmt::format("{}.{}", figures.overs, figures.balls);
        // The side that bats is the one picked out.
        m_playerTeamName->color.a = figures.playerBatting ? 1 : 0.5f;
        m_opponentTeamName->color.a = figures.playerBatting ? 0.5f : 1;
    }

    // Outside the check above, so the clock and the game manager's scores are stored even on
    // frames that leave the texts alone.
    NoOfOversDone() = match.NoOfOversDone;
    goodBallCnt() = match.goodBallCnt;
    StoreBattingSidesScore(match);
    ShowFieldName(match);
}

void InGameScore::UpdatePlayerData(const InGamecontroller& match) {
    if (PopUpManager::IsPauseMenuActive()) return;
    // Both indexes must lie within the batting side, or `at` throws.
    const Player_Details& striker = *match.BattingSide().at(TheGame().BatsManIndex);
    const Player_Details& partner = *match.BattingSide().at(TheGame().RunnerIndex);
    // Compares field by field with the live players, which spares copying two names on each frame
    // just to find that nothing has changed.
    const auto isShown = [&](const BatsmenFigures& shown) {
        return shown.striker == striker.Name && shown.partner == partner.Name &&
               shown.strikerRuns == striker.BatsmanRuns && shown.strikerBalls == striker.BallsPlayed &&
               shown.partnerRuns == partner.BatsmanRuns && shown.partnerBalls == partner.BallsPlayed;
    };
    if (shownBatsmen_ && isShown(*shownBatsmen_)) return;
    // When both would read the same, as when the two indexes name one player, the earlier texts
    // stay. shownBatsmen_ is left alone too, so the next frame tries again.
    if (DisplayName(striker) == DisplayName(partner)) return;
    shownBatsmen_ = BatsmenFigures{striker.Name,        partner.Name,        striker.BatsmanRuns,
                                   striker.BallsPlayed, partner.BatsmanRuns, partner.BallsPlayed};

    m_strikerName->text = DisplayName(striker);
    m_strikerRuns->text = ToText(striker.BatsmanRuns) + "*";
    m_ballsStrikerPlayed->text = ToText(striker.BallsPlayed);
    m_nonStrikerName->text = DisplayName(partner);
    m_nonStrikerRuns->text = ToText(partner.BatsmanRuns);
    m_ballsNonStrikerPlayed->text = ToText(partner.BallsPlayed);
}

// The test that shows the button comes before the one that hides it, so hiding wins when both
// hold. While the ball is with the wicket-keeper but still moving, neither the ball's state shows
// the button nor does it hide it.
void InGameScore::UpdateRunButton(const InGamecontroller& match) {
    if (!match.isPlayerBatting) return DisableRun();

    const BallScript& ball = TheBall();
    const BatsmanScript& striker = TheStriker();
    const bool barred =
        striker.isBatsManOut || striker.RunningRuns > kMostRunsBeforeAnother || match.use_Power_VampireBatsMan;
    const bool ballInPlay = match.currentState == INGAME_STATES::READY_TO_PLAY && !ball.isBallAtWicketKeeper();
    if (ballInPlay && match.takeRunDecision && !barred) ShowRunButton();

    const bool ballDead = ball.isBallAtWicketKeeper() && ball.m_ballRigidbody->Velocity() == Vec3{};
    if (ballDead || !match.isDisplayHud || barred) DisableRun();
}

void InGameScore::ShowFieldName(const InGamecontroller& match) {
    // Before the match has its list of fields there is no name to look up, and `at` would throw.
    if (match.FieldingType.empty()) return;
    const std::string& name = match.FieldingType.at(match.FieldingIndex);
    if (m_fieldingType->text != name) m_fieldingType->text = name;  // as it is asked for on every frame
}

void InGameScore::ShowBatsmanTimingSlider(bool /*show*/) {
    // Hides the slider whichever value is passed, so callers that ask for true get the same
    // result.
    m_BatsmanTimingSlider->node().SetActive(false);
}

void InGameScore::Initialize() {
    objUmpireDecision->SetActive(false);
}

// A toggle also reports changes made here. Its handler ignores those made while its holder is hidden, and so a button
// that is already on show is hidden only while its toggle changes.

void InGameScore::DisableLoft() {
    m_LoftButton->SetActive(false);
    m_lofttoggle->SetOn(false);
}

void InGameScore::EnableLoft() {
    const Ref<BatsManHandTutorial> lesson = BatsManHandTutorial::Instance();
    // While a batting lesson has StartTutorial set, this request is dropped and the button keeps
    // its state.
    if (!lesson || !lesson->StartTutorial) m_LoftButton->SetActive(true);
}

void InGameScore::ShowRunButton() {
    // The two controls exclude each other: offering a run takes the loft away and turns it off.
    DisableLoft();
    // A toggle left on while the striker is in RUNNER_STAND belongs to a run no longer under way.
    // It is turned off so that the player can ask for the next one.
    const bool turnsOff = m_runToggle->IsOn() && TheStriker().currentState == BATSMAN_STATES::RUNNER_STAND;
    // UpdateRunButton calls this on frame after frame, and a button already on show with nothing
    // to turn off is left untouched.
    if (m_RunButton->IsActive() && !turnsOff) return;
    m_RunButton->SetActive(false);
    if (turnsOff) m_runToggle->SetOn(false);
    m_RunButton->SetActive(true);
}

void InGameScore::DisableRun() {
    if (m_runToggle->IsOn()) Log::Info("DisableRun");
    m_RunButton->SetActive(false);
    m_runToggle->SetOn(false);
    // From here on it concerns the player's own runner, so a fielding player only has the button
    // hidden.
    if (!TheMatch().isPlayerBatting) return;

    const Ref<Runner> runner = Runner::SharedInstance();
    // Only a runner still in his run-up is called back; in any other state he carries on.
    if (runner && runner->currentState == BATSMAN_STATES::RUNNER_RUNUP) {
        runner->setCurrentStateTo(BATSMAN_STATES::RUNNER_RUNUP_CANCEL);
    }
}

void InGameScore::EnableBowlingSide() {
    const bool left = TheMatch().isLeftSideBowler;
    // The toggle is on for a bowler from the left. If the button already shows the right side,
    // hiding and showing it again is skipped.
    if (m_BowlingSideButton->IsActive() && m_bowlingSideToggle->IsOn() == left) return;
    m_BowlingSideButton->SetActive(false);
    m_bowlingSideToggle->SetOn(left);
    m_BowlingSideButton->SetActive(true);
}

void InGameScore::DisableBowlingSide() {
    m_BowlingSideButton->SetActive(false);
}

void InGameScore::HandleFieldingButtons(bool show) {
    // fieldingShown_ starts empty and so equals neither answer, which lets the first call through
    // whatever it asks.
    if (fieldingShown_ == show) return;
    for (const Ref<Node>& part : {m_FieldingPanel, m_fieldingLeftButton, m_fieldingRightButton}) part->SetActive(show);
    m_fieldingType->node().SetActive(show);
    fieldingShown_ = show;
}

void InGameScore::EnableBattingPowerup(int index, bool show) {
    // `index` is a place in the list of buttons, and `at` throws for one beyond its end.
    m_BattingPowerups.at(index)->SetActive(show);
}

void InGameScore::EnableBowlingPowerup(int index, bool show) {
    m_BowlingPowerups.at(index)->SetActive(show);
}

void InGameScore::DisableAllPowerups() {
    for (const Ref<Node>& button : m_BattingPowerups) button->SetActive(false);
    for (const Ref<Node>& button : m_BowlingPowerups) button->SetActive(false);
}

void InGameScore::StartUmpireDecisionAnimation() {
    objUmpireDecision->SetActive(true);
    for (const Ref<ui::Text>& text : animator_UmpireDecisionText->node().GetAllInChildren<ui::Text>(true)) {
        // Reads currentUmpireDecisionEffect at this moment, so the caller has to set it before
        // starting. An effect without words of its own gives an empty text.
        text->text = DecisionText(currentUmpireDecisionEffect);
    }
    animator_UmpireDecisionText->SetBool("Hide", false);
    animator_UmpireDecisionBG->SetBool("Hide", false);
    PlayUiSound(eSoundName::UMPIRE_DICISION_TEXT, 0.5f);
}

void InGameScore::StopUmpireDecisionAnimation() {
    // Only the animators are told to hide. The node stays active, and Initialize is what switches
    // it off.
    animator_UmpireDecisionText->SetBool("Hide", true);
    animator_UmpireDecisionBG->SetBool("Hide", true);
}

// The conditions choose which side's fields are written, and the other side's stay as they are.
// When isPlayerBatting flips between innings, the first side's last score is therefore kept while
// the second side's is updated.
void StoreBattingSidesScore(const InGamecontroller& match) {
    GameManager& game = TheGame();
    (match.isPlayerBatting ? game.PlayerTeamRuns : game.OppTeamRuns) = match.CurrentMatchRuns;
    (match.isPlayerBatting ? game.PlayerTeamWickets : game.OppTeamWickets) = match.WicketCount;
}

}  // namespace wick::game
