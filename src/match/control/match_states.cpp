// The match's state machine: what happens once, on entering each state.

#include "core/game_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "match/control/in_game_controller.h"
#include "match/control/match_menus.h"
#include "match/control/stumps.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/runner.h"
#include "match/fielding/fielder.h"
#include "match/fielding/wicket_keeper.h"
#include "match/roles.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_manager.h"
#include "presentation/cheer_girls.h"
#include "presentation/material_checker.h"
#include "screens/bats_man_hand_tutorial.h"

namespace wick::game {
namespace {

constexpr float kWalkInSeconds = 6;
constexpr float kWalkInFadeSeconds = 0.1f;
constexpr float kExitCameraDelay = 0.1f;
constexpr float kSecondsBeforeLeaving = 1;
constexpr int kLeftSidePercent = 81;  // of the computer's deliveries
constexpr int kWeeklyTournamentOvers = 3000;

void CancelGameManagerRoutines() {
    TheGame().stopAllCoroutine = true;
    TheGame().StopAllRoutines();
}

void HoldBowlerAtHisMark() {
    TheBowler().animation_Parent->playAutomatically = false;
}

// The lesson is marked as shown when it opens, not when it ends, so one that is broken off does
// not come back. The time scale stays at 0 until something sets it again, which holds up whatever
// runs on scaled time.
void OpenLesson(InGamecontroller& match, const char* key, bool showCursor) {
    Prefs::SetInt(key, -1);
    match.isDisplayHud = false;
    match.StopAllRoutines();
    TheBall().ShowCursorMarker(showCursor);
    TheGame().setTimeScale(0);
    StopScreenFade();
}

}  // namespace

// Records the state, drops the old tick work and runs the entry work. An entry method sets its own
// tick work before it enters another state. Set afterwards, it would replace the work of the state
// entered last, and currentState and _currentState would no longer match.
void InGamecontroller::setCurrentInGameStateTo(INGAME_STATES state) {
    using enum INGAME_STATES;
    currentState = state;

    // A state that only waits has no work for the tick.
    const CurrentState previousWork = std::exchange(_currentState, nullptr);
    switch (state) {
        case SAVEDATA_GAMEMODE: return EnterResumedMatch();
        case SHOW_ENTIRE_GROUND_VIEW: return EnterGroundView();
        case TOSS_SCREEN: return EnterToss();
        case TOSS_RESULT: return EnterTossResult();
        case TARGET_SCREEN: return EnterTargetScreen();
        case START_BATSMAN_SELECT_SCREEN: return EnterOpenersSelection();
        case BATSMAN_ENTERING_GROUND: return EnterBatsmenWalkIn();
        case BOWLER_SELECT_SCREEN: return EnterBowlerSelection();
        case TUTORIAL_BATTING: return EnterBattingTutorial();
        case TUTORIAL_BOWLING: return EnterBowlingTutorial();
        case SHOW_PITCH: return EnterShowPitch();
        case SET_GAMEPLAY: return EnterGamePlay();
        case START_BOWLING: return EnterStartBowling();
        case BOWLER_RETURN_BACK: return EnterBowlerReturnBack();
        case BATSMAN_DISSAPOINTMENT_STATE: return EnterDisappointment();
        case BATSMAN_EXIT_GROUND: return EnterBatsmanExit();
        case INNING_END: return EnterInningEnd();
        case MATCH_END: return EnterMatchEnd();
        case SET_WEEKELY_TOURNAMENT: return EnterWeeklyTournament(false);
        case SAVEDATA_WEEKELY_TOURNAMENT: return EnterWeeklyTournament(true);
        case SET_BALL_CURSOR: _currentState = &InGamecontroller::setBallCursor; return;
        case READY_TO_PLAY: _currentState = &InGamecontroller::readyToPlay; return;
        case SET_BOWLING_SPEED:
            TheBowlingControls().indicatorCurrentValue = 0;
            _currentState = &InGamecontroller::setBowlingSpeed;
            return;
        case SET_SPIN_DIR:
            showSideSelectionBtn = isEnableFieldingSelection = false;
            _currentState = &InGamecontroller::setSpinDirection;
            return;
        case UMPIRE_DECISION:
            // The batsmen may not start another run while the umpire decides.
            takeRunDecision = false;
            TheBall().setRendererOff();
            return;
        case THIRD_UMPIRE_DECISION:
            decisionWaitTime = 0;
            _currentState = &InGamecontroller::ThirdUmpireDecision;
            return;
        case SHOW_CHEERS_GIRLS:
            if (const Ref<CheerGirls> cheerleaders = CheerGirls::SharedInstance()) cheerleaders->StartCheerGirls();
            isDisplayHud = false;
            return;
        case BATSMAN_SELECT_SCREEN:
        case NONE: return;
        // A state without a case here changes currentState but keeps the tick work of the state
        // before it.
        default: _currentState = previousWork;
    }
}

// Enters the state after a wait, unless cancelled meanwhile. Calls do not replace each other: with
// two pending, both take effect, each when its own wait is over.
void InGamecontroller::setCurrentInGameStateAfter(INGAME_STATES state, float sec) {
    stopCoroutine = false;
    // The lambda captures nothing and takes its values as parameters, which are kept in the
    // coroutine's frame. Captures would live in the lambda object, which can be gone before the
    // wait ends.
    StartRoutine([](InGamecontroller& match, INGAME_STATES next, float wait) -> Routine {
        co_await Seconds(wait);
        if (!match.stopCoroutine) match.setCurrentInGameStateTo(next);
    }(*this, state, sec));
}

// The flag stays set until the next delayed change is requested. The stop reaches every routine of
// this component, the walk-in included, and not only the delayed changes.
void InGamecontroller::CancelRoutines() {
    stopCoroutine = true;
    StopAllRoutines();
}

// Puts all actors back to the start of a delivery. The bowler goes first, because the dead zones
// are chosen by whether he is a spinner; exactly one of the two is switched on.
void InGamecontroller::resetPlayers() {
    TheBowler().StartBowler();
    fielderDeadZoneSpin->SetActive(TheBowler().IsSpinner());
    fielderDeadZoneFast->SetActive(!TheBowler().IsSpinner());

    TheStriker().StartBatsMan();
    TheRunner().StartRunner();
    TheKeeper().StartWicketKeeper();

    Fielder::Shared().fieldingActivated = false;
    // No fielder has been sent or chosen yet; -1 is no place in the list.
    FielderIndexPrev = FielderPlayerIndexAfterSimulation = -1;
    spawnFielders();

    TheUmpire().UmpireStart();
    resetPlayerCalled = true;
}

// Switches the other side's striker off and the batting side's on, then resets the actors, so that
// the reset meets the right striker. It has to be called again whenever the batting side changes.
void InGamecontroller::ActivateBatsMen() {
    (isPlayerBatting ? OpponentBatsMan_RH : playerBatsMan_RH)->SetActive(false);
    (isPlayerBatting ? playerBatsMan_RH : OpponentBatsMan_RH)->SetActive(true);
    resetPlayers();
}

// Finds the point at which a stored match goes on: a missing batsman is chosen first, then the
// bowler of a new over, and otherwise play returns to the pitch.
void InGamecontroller::EnterResumedMatch() {
    GameManager& game = TheGame();
    isDisplayHud = false;
    setTeamTextures(false);
    ActivateBatsMen();
    RestoreStriker();
    game.selectBowler = game.selectBatsman = true;
    HoldBowlerAtHisMark();

    // An innings that is already over skips both choices. It goes on to SHOW_PITCH, where
    // CheckGameStatus ends it.
    if (!IsAllOut() && !AreOversUsedUp() && !IsChaseWon()) {
        if (BattingSide().at(game.BatsManIndex)->isOut || BattingSide().at(game.RunnerIndex)->isOut) {
            ShowScreen(MenuState::SELECT_BATSMAN);
            // In the middle of an over the same bowler carries on. At an over change he is still
            // to be chosen.
            if (!game.OverChange) TheBowler().SetBowlerDetailsObject();
            // The wicket may have fallen to the last ball of an over that was left uncounted.
            return setOverDetailsData(false);
        }
        if (game.OverChange) {
            TheStriker().setBatsManDetailsObject();
            return setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
        }
    }
    TheStriker().setBatsManDetailsObject();
    TheBowler().SetBowlerDetailsObject();
    setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
}

void InGamecontroller::EnterGroundView() {
    _currentState = &InGamecontroller::showEntireGroundView;
    // A lesson sets the time scale to 0, and the ground view needs time to run.
    if (Time::Scale() != 1) TheGame().setTimeScale(1);
    MaterialChecker::Instance()->AssignTexToMat(isPlayerBatting, false);  // the players are in the picture
    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_ENTIRE_GROUND_VIEW);
    AudioManager::Instance()->StopAudio(eAudioSource::MENU_MUSIC);
    AudioManager::Instance()->PlayAudio(node(), eAudioSource::INGAME_MUSIC, eSoundName::INGAME_CROWD_MUSIC, true);
    isDisplayHud = false;
}

void InGamecontroller::EnterOpenersSelection() {
    ActivateBatsMen();
    _currentState = &InGamecontroller::SwallowBackKey;
    DestroyTossObjects();
    TheGame().selectBatsman = true;
    ShowScreen(MenuState::SELECT_BATSMAN);
}

void InGamecontroller::EnterBatsmenWalkIn() {
    _currentState = &InGamecontroller::EnteringGroundState;
    if (Time::Scale() != 1) TheGame().setTimeScale(1);
    TheStriker().BatsmanObject = TheStriker().RunnerObject = nullptr;
    ActivateBatsMen();
    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::BATSMAN_ENTRING_GROUND_CAMERA);
    // The routine waits for the walk to end and then chooses the next state, while
    // EnteringGroundState does the work of each tick.
    StartRoutine(CallDelayForBatsman_EnterGround(kWalkInSeconds));
    AudioManager::Instance()->PlayAudio(TheStriker().node(), eAudioSource::VOICE_COMM1, eSoundName::COMMENTARY_INTRO);
    isDisplayHud = false;
    HoldBowlerAtHisMark();
}

// Ends the walk-in by going either to the choice of a bowler or straight to the pitch.
Routine InGamecontroller::CallDelayForBatsman_EnterGround(float WaitTime) {
    co_await Seconds(WaitTime);

    // With the player batting, Once is still set when a wicket brought the new man in, and clear
    // when the openers walk out. With the player bowling, the screen is due only if it has not
    // been shown in this innings, so a later wicket leads straight back to the pitch.
    const bool needsBowler = isPlayerBatting ? Once : !SelectBowlerScreenAlreadyShown;
    if (needsBowler) {
        if (!isPlayerBatting) CancelGameManagerRoutines();
        TheGame().selectBowler = true;
        setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
    } else {
        if (isPlayerBatting) TheBowler().SetBowlerDetailsObject();
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
    }

    PlayScreenFade(kWalkInFadeSeconds);
    // The new state has already been entered. The entrance camera stays on for the length of the
    // fade, and only then is it switched off.
    co_await Seconds(kWalkInFadeSeconds);
    TheStriker().StopBatsmanEntranceAnimations();
    TheCameras().BatsmanEnteringCamera->SetEnabled(false);
}

void InGamecontroller::EnterBowlerSelection() {
    SelectBowlerScreenAlreadyShown = true;
    DestroyTossObjects();
    _currentState = &InGamecontroller::SwallowBackKey;
    // After a completed over BowlerIndex still names the man who bowled it. Before the first over
    // there is no such man, so the index is left alone.
    if (NoOfOversDone > 0) TheGame().prevBowlerIndex = TheGame().BowlerIndex;
    ShowScreen(MenuState::SELECT_BOWLER);
}

void InGamecontroller::EnterBattingTutorial() {
    BatsManHandTutorial::Instance()->StartTutorial = true;
    showBattingtutorial = false;
    OpenLesson(*this, "showBattingtutorial", false);
}

void InGamecontroller::EnterBowlingTutorial() {
    showBowlingTutorial = false;
    OpenLesson(*this, "showBowlingTutorial", true);
}

// The start of each delivery, and the place where the last one is settled. The actors are reset,
// the over is brought up to date, the end of the innings is tested and the match is saved, in that
// order.
void InGamecontroller::EnterShowPitch() {
    _currentState = &InGamecontroller::showPitch;
    Once = showLaftButton = takeRunDecision = isLaftShot = false;
    isDisplayHud = isEnableFieldingSelection = true;
    tempcountrun = waittoTap = waittoChangeSide = 0;
    // A free hit survives this state until it has been bowled. Cleared without the test, it would
    // be lost before its delivery.
    if (isResetFreeHitFlag) isFreeHit = false;
    CalculateRequiredRunRate();

    BatsmanScript& striker = TheStriker();
    if (striker.currentState != BATSMAN_STATES::IDLE_STAND) striker.setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);
    if (striker.tempSphere) striker.tempSphere->SetActive(false);
    striker.PlayerBody->SetEuler({0, 180, 0});
    striker.CentreJoystick();
    TheRunner().node().SetActive(false);  // which also restarts his animator
    Stumps::SharedInstance()->play(STUMPS_ANIMATION::NORMAL);
    if (!TheBowler().releaseBall && TheBall().useTranslate == BallScript::kFree) TheBall().resetBallVariables();
    resetPlayers();

    setOverDetailsData(false);
    // Needs the over figures from the line above. It may enter INNING_END or MATCH_END, and the
    // rest of this method still runs after that, so nothing below may enter a state or set the
    // tick work.
    CheckGameStatus();
    resetPowerUps();
    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_PITCH);
    TheKeeper().SetBallRendererOff();
    // Saved last, so that a resumed match starts from the settled score and not from the middle of
    // a delivery.
    SaveBothHalves();
}

void InGamecontroller::EnterGamePlay() {
    _currentState = &InGamecontroller::setGamePlay;
    isLaftShot = false;
    // The player picks the bowling side only when he is bowling. For the computer's bowler it is
    // drawn below.
    showSideSelectionBtn = !isPlayerBatting;
    if (isPlayerBatting) {
        // A draw from 0 to 80 gives the left side, one from 81 to 99 the right.
        isLeftSideBowler = Random::Range(0, 100) < kLeftSidePercent;
        TheRunner().spawnRunner();
    }
    // A striker who is already tapping his bat is not made to start over.
    if (TheStriker().currentState != BATSMAN_STATES::IDLE_TAP) {
        TheStriker().setCurrentStateTo(BATSMAN_STATES::IDLE_STAND_TO_TAP);
    }
    TheKeeper().setCurrentStateTo(WICKET_KEEPER_STATES::GET_READY);
}

void InGamecontroller::EnterStartBowling() {
    TheBowler().setCurrentStateTo(BOWLER_STATES::IDLE_TO_RUN_POSE);
    isEnableFieldingSelection = false;
    BatsmanFacing = TheStriker().BatsmanObject;
    // Each delivery begins as a miss in all three lists. A streak thus breaks by itself: after two
    // sixes and a dot ball the sixes read 1, 1, 0, and the streak is 0.
    for (std::vector<int>* sequence : {&WicketSequenceList, &FourSequenceList, &SixSequenceList})
        sequence->push_back(0);
    TheGame().setSettingParameters();
}

void InGamecontroller::EnterBowlerReturnBack() {
    _currentState = &InGamecontroller::bowlerReturnBack;
    TheStriker().insideCrease = true;
    spawnFielders();
    // A delayed change left from the last delivery would otherwise pull the match out of
    // SHOW_PITCH.
    CancelRoutines();
    // Runs the whole entry of SHOW_PITCH and returns here, with showPitch in place of the tick
    // work set above.
    setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
    setOverDetailsData(false);

    // If that was the over's last ball, the batsmen change ends here.
    TheRunner().StartRunner();
    TheStriker().StartBatsMan();
    // SHOW_PITCH saved before the batsmen changed ends, so the match is saved again with their new
    // places.
    SaveBothHalves();
}

void InGamecontroller::EnterDisappointment() {
    _currentState = &InGamecontroller::dissapointMent;
    resetPlayers();
    // Set after resetPlayers, which starts the striker afresh.
    TheStriker().setCurrentStateTo(BATSMAN_STATES::DISSAPOINTMENT);
    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::DISSAPOINTMENT_Camera);
    isDisplayHud = false;
}

void InGamecontroller::EnterBatsmanExit() {
    constexpr BATSMAN_STATES kWaysOff[] = {BATSMAN_STATES::EXIT_GROUND, BATSMAN_STATES::EXIT_GROUND_HEADNOD,
                                           BATSMAN_STATES::EXIT_GROUND_BATSWING};
    TheBall().setBallVelocitToZero();
    ResetAllFieldersToIdle(nullptr);
    // Draws 0, 1 or 2, one for each entry of the array. Another way off needs a higher bound here
    // as well.
    TheStriker().setCurrentStateTo(kWaysOff[Random::Range(0, 3)]);
    TheCameras().setCurrentCameraTypeAfter(kExitCameraDelay, CAMERA_TYPES::EXIT_GROUND_CAMERA);
    isDisplayHud = false;
    setOverDetailsData(false);
    MatchPartnerShip = 0;
    ShowScreen(MenuState::BATSMAN_OUT);

    // A wicket that ends the innings is acted on at once, without waiting for the next SHOW_PITCH.
    // The state entered by CheckGameStatus then stands in place of this one.
    if (AreOversUsedUp() || IsAllOut() || IsChaseWon()) CheckGameStatus();
}

// Halts the routines of the match, the GameManager and the umpire, since a delayed change or
// decision from any of them could move the match out of the finished innings.
void InGamecontroller::EnterInningEnd() {
    setOverDetailsData(false);
    CancelRoutines();
    CancelGameManagerRoutines();
    TheStriker().setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);

    Umpire& umpire = TheUmpire();
    umpire.setUmpireDecisionTo(UMPIRE_DECISION::IDLE);
    umpire.stopCoroutine = true;
    // Cleared along with the umpire's routines, so that no decision is left marked as pending
    // after its routine has been stopped.
    umpire.bWaitingForDelayedUmpireDecision = false;
    umpire.StopAllRoutines();
}

void InGamecontroller::EnterMatchEnd() {
    GameManager& game = TheGame();
    game.OverChange = false;
    CancelGameManagerRoutines();
    TheStriker().setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);

    // A challenge leaves the scene at once, other matches after one second. The delayed call is
    // set up after the GameManager's routines are cancelled.
    if (game.isPlayingQuickChallenges())
        game.GoToMainMenuScene();
    else
        CallAfter(kSecondsBeforeLeaving, [] { TheGame().GoToMainMenuScene(); });
}

// Goes straight to the pitch without a toss or a choice of openers. A resumed match keeps its
// target and is set to MEDIUM; a new one draws its target.
void InGamecontroller::EnterWeeklyTournament(bool resumed) {
    if (const Ref<Node> stadium = FindNodeWithTag("Stadium")) stadium->SetPosition({});
    setTeamTextures(false);
    ActivateBatsMen();
    HoldBowlerAtHisMark();

    if (resumed)
        TheGame().CurrentDifficulty = eDifficulty::MEDIUM;
    else
        TargetRuns = DrawTarget(kWeeklyTournamentOvers);

    TheGame().selectBatsman = true;
    TheStriker().setBatsManDetailsObject();
    TheBowler().SetBowlerDetailsObject();
    CancelGameManagerRoutines();
    setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
}

// Reaches the decision screen after a fixed wait. It sets the game state alone: the match does not
// enter MATCH_END here, and no coins are paid.
Routine InGamecontroller::GoMainMenu() {
    constexpr float kSecondsToDecision = 6.217f;
    co_await Seconds(kSecondsToDecision);
    TheGame().OncePerGameDecision = false;
    GameStates::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
}

}  // namespace wick::game
