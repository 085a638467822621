// Bringing a match up, new or resumed, and leaving it.

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/player_level.h"
#include "core/stored_keys.h"
#include "core/stored_numbers.h"
#include "engine/scene/multi_touch.h"
#include "match/control/in_game_controller.h"
#include "match/control/match_menus.h"
#include "match/control/match_rules.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/roles.h"
#include "menus/gui.h"
#include "modes/challenge.h"
#include "presentation/audio_manager.h"
#include "screens/in_game_score.h"

namespace wick::game {
namespace {

constexpr float kClockCheckDelay = 0.1f;
constexpr float kClockCheckInterval = 3;

struct LastMatch {
    int coins = 0;
};

// Turns the stored camera and control choices into the mode flags. The back view follows the
// camera choice even when the control choice is out of range.
void ApplyControlSettings(GameManager& game) {
    constexpr int kSwipe = 0, kButtons = 1, kJoystick = 2;
    game.isBackview = game.cameraCount != 0;
    // An unknown control choice leaves the button, joystick and multi-touch settings as they were.
    if (game.controlCount < kSwipe || game.controlCount > kJoystick) return;
    game.isButtonMode = game.controlCount == kButtons;
    game.isJoyStickMode = game.controlCount == kJoystick;
    SetMultiTouchEnabled(game.isJoyStickMode);  // one thumb holds the stick while the other plays the shot
}

// Does nothing unless dynamic difficulty is on. A level past the last band, such as 16, leaves the
// chosen difficulty in place.
void MatchDifficultyToLevel(GameManager& game) {
    if (!game.UseDynamicDifficultyLogic) return;
    game.SetGameLevel();
    const int level = StoredNumber(key::kLevel, 1, kHighestLevel);
    if (const auto difficulty = DifficultyForLevel(level)) game.SetDifficultyIndex(*difficulty);
}

}  // namespace

Ref<InGamecontroller> InGamecontroller::SharedInstance() {
    return FindShared<InGamecontroller>();
}

int& InGamecontroller::CoinsEarnedForMatch() {
    return PerRun<LastMatch>().coins;
}

// Derived from the mode flags, with BAT_ONLY as the answer when neither of the other two is set.
ePlayMode InGamecontroller::GetPlayMode() const {
    if (isBattingBowling) return ePlayMode::BAT_AND_BOWL;
    return isBowlingOnly ? ePlayMode::BOWL_ONLY : ePlayMode::BAT_ONLY;
}

const Roster& InGamecontroller::BattingSide() const {
    return isPlayerBatting ? TheGame().PlayerTeam : TheGame().OpponentTeam;
}

const Roster& InGamecontroller::FieldingSide() const {
    return isPlayerBatting ? TheGame().OpponentTeam : TheGame().PlayerTeam;
}

void InGamecontroller::OnCreate() {
    RebuildObjectiveTexts();
    AudioManager::Instance()->PlayAudio(node(), eAudioSource::INGAME_MUSIC, eSoundName::INGAME_CROWD_MUSIC, true);
    CallEvery(kClockCheckDelay, kClockCheckInterval, "chekForTimeScale", [this] { chekForTimeScale(); });
}

void InGamecontroller::OnEnable() {
    m_isPopupActive = false;
    if (const Ref<GUIManager> guiManager = GUIManager::SharedInstance()) guiManager->ActiveLoadingObjects(false);
}

// ReadSetUp comes first, because both ways of starting rely on the prefix, the mode and the number
// of overs that it reads.
void InGamecontroller::OnFirstFrame() {
    GameManager& game = TheGame();
    ReadSetUp();
    // Only these two kinds are marked here as having a match to resume. calculateCoinsEarned takes
    // the mark away once the match is decided.
    if (DataPrefix == prefix::kTournament || DataPrefix == prefix::kQuickMatch) {
        game.SetSavedGameExistFlag(DataPrefix, true);
    }
    game.isLoading = false;

    if (game.IngameFlag)
        ResumeMatch();
    else
        PrepareNewMatch();

    if (!game.isPlayingTournament()) game.SendMatchStartEvents();
    if (const Ref<InGameScore> hud = InGameScore::instance()) hud->Initialize();
}

void InGamecontroller::ReadSetUp() {
    GameManager& game = TheGame();
    game.DataPrefix = DataPrefix = Prefs::GetString("DataPrefix");
    game.GetCurrentPlayMode();
    // All three flags compare the same value, so no two of them can be set together.
    isBattingOnly = game.CurrPlayMode == ePlayMode::BAT_ONLY;
    isBowlingOnly = game.CurrPlayMode == ePlayMode::BOWL_ONLY;
    isBattingBowling = game.CurrPlayMode == ePlayMode::BAT_AND_BOWL;
    isPlayerBatting = Prefs::GetInt(game.Key("isPlayerBatting")) != 0;
    TotalOversToPlay = StoredOversToPlay();
    TotalWicketCount = StoredTotal("TotalWicketCount");
    TournamentWicketCount = StoredTotal("TournamentWicketCount");
}

// Clears the figures before writing them to the stored match, and enters the first state last,
// when everything it may read is in place.
void InGamecontroller::PrepareNewMatch() {
    Prefs::SetInt(TheGame().Key("CoinsAdded"), 0);
    loadFieldingPositions();
    ReadPendingTutorials();
    resetGameStartVariables();
    MatchEnd = false;

    // Or a process killed before the first ball would resume the previous match's score.
    WriteMatchKeys();
    setCurrentInGameStateTo(INGAME_STATES::SHOW_ENTIRE_GROUND_VIEW);
}

void InGamecontroller::ResumeMatch() {
    GameManager& game = TheGame();
    ReadMatchKeys();
    // A match is paid, and no longer offered, in the frame that decides it, so it is never stored as decided. Such a
    // key comes from elsewhere, and would keep the decision from ever being made: the score says what is left.
    if (std::exchange(MatchEnd, false)) Log::Warning("The saved match says that it was decided; its score is followed");
    game.SetGameLevel();
    // A target below 1 means that none was stored. The one drawn here is stored at once, so that
    // another resume finds the same target.
    if (TargetRuns < 1) {
        MatchDifficultyToLevel(game);
        TargetRuns = DrawTarget(TotalOversToPlay);
        Prefs::SetInt(game.Key("TargetRunsSET"), TargetRuns);
    }
    // Has to follow the reading of the keys and the target, since it copies the values as they
    // stand.
    MirrorToGameManager();
    ApplyControlSettings(game);
    setCurrentInGameStateTo(INGAME_STATES::SAVEDATA_GAMEMODE);
}

// A lesson is pending while its key holds 0. OpenLesson stores -1, after which this reads false.
void InGamecontroller::ReadPendingTutorials() {
    showBowlingTutorial = Prefs::GetInt("showBowlingTutorial") == 0;
    showBattingtutorial = Prefs::GetInt("showBattingtutorial") == 0;
}

void InGamecontroller::resetGameStartVariables() {
    ResetInningsFigures();
    // Zero stands for no target yet, and IsChaseWon does not count it as reached.
    TargetRuns = 0;
    MirrorToGameManager();
    ApplyControlSettings(TheGame());
}

// Clears what belongs to one innings, for a new match and for the change of innings alike. The
// target, the side and the result flags are left to the callers. The score is lost here, so
// whatever is derived from it must be taken beforehand.
void InGamecontroller::ResetInningsFigures() {
    BatsmanScript& striker = TheStriker();
    // The records of the last innings are dropped, so the bowler, striker and runner have to be
    // set again before play.
    TheBowler().BowlerObject = striker.BatsmanObject = striker.RunnerObject = nullptr;
    striker.isBatsManOut = false;
    // The stored flag is cleared with the live one, so that a resumed match does not read the old
    // wicket.
    Prefs::SetInt(DataPrefix + "isBatsManOutSET", 0);

    CurrentMatchRuns = WicketCount = NoOfOversDone = MatchPartnerShip = 0;
    TotalGameExtras = ByesExtras = LegByesExtras = 0;
    SetRunRate(0);
    isFreeHit = false;

    BallsTypeList.clear();
    NoOfBallsThrown = goodBallCnt = OverExtras = OverWideBalls = OverExtrasByes = RunsAtStartOfOver = 0;
    OverHadRuns = false;

    WicketSequenceList.clear();
    FourSequenceList.clear();
    SixSequenceList.clear();
    fourHitCount_serialHitter = fourHitCount_BoundaryBlaster = sixHitCount_POWER_HITTER = sixHitCount_ThunderBlade = 0;
    THE_DESOLATOR_overWicketCount = THE_WRECKING_BALL_overWicketCount = 0;
    HatrickCount = FourHatrickCount = SixHatrickCount = 0;
    Check_RAISE_TO_BAT = Check_QUICK_HITTER = Check_RUN_MACHINE = Check_THUNDERWICK = true;
}

// Copies the values once and does not link them: after a later change to any of these fields the
// GameManager holds the old value until this is called again.
void InGamecontroller::MirrorToGameManager() {
    GameManager& game = TheGame();
    game.isMatchDraw = isMatchDraw;
    game.isPlayerTeamWin = isPlayerTeamWin;
    game.isPlayerBatting = isPlayerBatting;
    game.CurrPlayMode = GetPlayMode();
    game.CurrentMatchRuns = CurrentMatchRuns;
    game.TargetRuns = TargetRuns;
}

int InGamecontroller::DrawTarget(int overs) const {
    const RunRateBand band = TargetBand(static_cast<eDifficulty>(TheGame().GetDifficultyIndex()));
    // The upper bound is raised by one run an over and the fraction is dropped. EASY over 5 overs
    // draws a rate from 7.4 to about 9.5, which gives a target from 37 to 47; a rate of 8.5 gives
    // 42.
    return static_cast<int>(Random::Range(band.min, band.max + 1) * static_cast<float>(overs));
}

void InGamecontroller::EnterTargetScreen() {
    GameManager& game = TheGame();
    Init();
    // Has to come before DrawTarget, which reads the difficulty that this may change.
    MatchDifficultyToLevel(game);
    const Challenge* challenge = game.isPlayingQuickChallenges() ? game.CurrentChallenge() : nullptr;
    // A challenge brings its own fixed target. Without one, the target is drawn from the band of
    // the difficulty.
    TargetRuns = challenge ? challenge->PrimaryObjective.RunsRequired : DrawTarget(TotalOversToPlay);
    ShowScreen(MenuState::TARGET_SCREEN);
}

void InGamecontroller::OnTargetScreenNextButtonClick() {
    gui::SetBackKeyPressed(false);
    TheGame().isbackkey = false;
    // Cancelled before the next state is entered, so that a delayed change still pending cannot
    // replace it.
    CancelRoutines();
    setCurrentInGameStateTo(INGAME_STATES::START_BATSMAN_SELECT_SCREEN);
}

void InGamecontroller::OnPause(bool paused) {
    // Saves on the way into a pause, not on the way back, and only once a ball has been bowled
    // since the scene was loaded.
    if (!paused || !readytoplayflag) return;
    SaveIngameMatchPrefs(true);
    TheGame().SaveInGameData();
    Prefs::Save();
}

void InGamecontroller::OnQuit() {
    SaveOnLeaving();
    if (const Ref<GameManager> game = GameManager::SharedInstance()) game->SaveInGameData();
    // Comes last, so that it takes in what both saves before it have written.
    Prefs::Save();
}

// Covers a scene that is left while the game keeps running, where OnQuit is not called.
void InGamecontroller::OnDestroy() {
    SaveOnLeaving();
}

}  // namespace wick::game
