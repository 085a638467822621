// What each of the umpire's decisions does to the score.

#include "core/game_manager.h"
#include "match/control/in_game_controller.h"
#include "match/control/stumps.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/roles.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_manager.h"
#include "screens/in_game_score.h"

namespace wick::game {
namespace {

using enum UMPIRE_DECISION;

constexpr float kReferralSeconds = 0.5f;

enum class Favours { Nobody, Batsman, Bowler };

struct Call {
    UMPIRE_DECISION decision;
    EFFECTS text;
    Favours favours;
};

constexpr Call kCalls[] = {
    {SIX, EFFECTS::EFFECT_6_RUNS, Favours::Batsman},
    {FOUR, EFFECTS::EFFECT_4_RUNS, Favours::Batsman},
    {OUT, EFFECTS::EFFECT_OUT, Favours::Bowler},
    {NODDING, EFFECTS::EFFECT_NOT_OUT, Favours::Batsman},
    {NO_BALL, EFFECTS::EFFECT_NO_BALL, Favours::Batsman},
    {WIDE, EFFECTS::EFFECT_WIDE, Favours::Batsman},
    {BYE, EFFECTS::EFFECT_BYE, Favours::Nobody},
    {LEG_BYE, EFFECTS::EFFECT_LEG_BYE, Favours::Nobody},
    {POWER_PLAY, EFFECTS::EFFECT_POWER_PLAY, Favours::Nobody},
    {FREE_HIT, EFFECTS::EFFECT_FREE_HITS, Favours::Nobody},
};

// The crowd is always the player's.
void Announce(const Call& call, Node& umpire) {
    if (const Ref<InGameScore> hud = InGameScore::instance()) hud->currentUmpireDecisionEffect = call.text;
    if (call.favours == Favours::Nobody) return;
    const bool isWelcome = (call.favours == Favours::Batsman) == TheMatch().isPlayerBatting;
    AudioManager::Instance()->PlayAudio(umpire, eAudioSource::CROWD,
                                        isWelcome ? eSoundName::CROWD_CHEER : eSoundName::CROWD_BOO);
}

// A boundary takes the place of whatever the batsmen have run.
void ScoreBoundary(int runs, std::vector<int>& sequence) {
    InGamecontroller& match = TheMatch();
    BatsmanScript& striker = TheStriker();
    const int gain = runs - std::exchange(striker.RunningRuns, 0);
    match.CurrentMatchRuns += gain;
    match.MatchPartnerShip += gain;
    striker.BatsmanObject->BatsmanRuns += gain;
    striker.isStrikeChanged = false;
    if (!sequence.empty()) sequence.back() = 1;
}

void BookSix() {
    InGamecontroller& match = TheMatch();
    ScoreBoundary(6, match.SixSequenceList);
    ++TheStriker().BatsmanObject->Sixes;
    ++match.sixHitCount_POWER_HITTER;
    ++match.sixHitCount_ThunderBlade;
    if (TheGame().isPlayingQuickChallenges()) ++match.sixHitCount_SC_FIRST;
    match.checkForSixHatrick();
    TheUmpire().Save_UmpireRuns();
}

void BookFour() {
    InGamecontroller& match = TheMatch();
    ScoreBoundary(4, match.FourSequenceList);
    ++TheStriker().BatsmanObject->Fours;
    ++match.fourHitCount_serialHitter;
    ++match.fourHitCount_BoundaryBlaster;
    if (TheGame().isPlayingQuickChallenges()) ++match.fourHitCount_SC_FIRST;
    match.checkForFoursHatrick();
    TheUmpire().Save_UmpireRuns();
}

void MarkDelivery(BALL_TYPE type) {
    std::vector<BALL_TYPE>& over = TheMatch().BallsTypeList;
    if (!over.empty()) over.back() = type;
}

void ScorePenaltyRun(BALL_TYPE type) {
    MarkDelivery(type);
    if (const PlayerRecord bowler = TheBowler().BowlerObject) ++bowler->BowlerExtras;
    ++TheMatch().TotalGameExtras;
    ++TheMatch().CurrentMatchRuns;
}

// A run-out on a wide books the wide with its own signal, before the wide's.
bool IsWideBooked() {
    const std::vector<BALL_TYPE>& over = TheMatch().BallsTypeList;
    return !over.empty() && over.back() == BALL_TYPE::WIDE_BALL;
}

void ShowUmpire() {
    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_UMPIRE_DECISION);
}

void ReprieveStriker() {
    Player_Details& striker = *TheStriker().BatsmanObject;
    if (!striker.isOut) striker.outStatus = "Not out";
}

}  // namespace

// Runs stored without the ball and the batsman that they belong to would be scored twice after a killed process.
void Umpire::Save_UmpireRuns() {
    TheMatch().SaveBothHalves();
}

void Umpire::Book(UMPIRE_DECISION decision) {
    for (const Call& call : kCalls) {
        if (call.decision == decision) Announce(call, node());
    }
    switch (decision) {
        case SIX: return BookSix();
        case FOUR: return BookFour();
        case OUT: return BookOut();
        case NODDING: return BookNotOut();
        case NO_BALL: return BookNoBall();
        case WIDE: return BookWide();
        case FREE_HIT: return BookFreeHit();
        case THIRD_UMPIRE:
            return TheMatch().setCurrentInGameStateAfter(INGAME_STATES::THIRD_UMPIRE_DECISION, kReferralSeconds);
        default: return;  // byes are scored as they are run
    }
}

// The wicket itself has been booked by whoever took it.
void Umpire::BookOut() {
    InGamecontroller& match = TheMatch();
    BallScript& ball = TheBall();
    if (ball.ishitToStump) ball.setBallVelocitToZero();
    match.AIRunDecision = match.takeRunDecision = false;
    ShowUmpire();
    if (std::exchange(TheBowlingControls().isNoBall, false) && !ShoulderNoBall) showFreeHitDecision = true;

    // The save counts the over, which a wide must not end, the striker's balls, which a wide is not one of, and the
    // runs: a match left before the wide's own signal must resume with its run, and the ball counted by neither.
    if (ball.isWideBall && !IsWideBooked()) {
        ScorePenaltyRun(BALL_TYPE::WIDE_BALL);
        UncountBallFaced();
    }
    match.SaveIngameMatchPrefs(false);
    TheGame().SaveMatchKeys();

    AudioManager& audio = *AudioManager::Instance();
    const Ref<AudioManagerSource> commentary = audio.GetAudioSource(eAudioSource::VOICE_COMM1);
    if (commentary && commentary->IsPlaying()) return;
    audio.PlayAudio(ball.node(), eAudioSource::VOICE_COMM1, eSoundName::COMMENTARY_UMPIRE_OUT_RANDOM);
}

void Umpire::BookNotOut() {
    ShowUmpire();
    if (std::exchange(TheBowlingControls().isNoBall, false)) {
        showFreeHitDecision = true;
        Save_UmpireRuns();
    }
    ReprieveStriker();
    Stumps::SharedInstance()->play(STUMPS_ANIMATION::NORMAL);
}

// An overstep was scored at the release.
void Umpire::BookNoBall() {
    if (ShoulderNoBall)
        ScorePenaltyRun(BALL_TYPE::NO_BALL);
    else
        showFreeHitDecision = true;
    SetVariablesOnNoBall();
}

void Umpire::BookWide() {
    if (!IsWideBooked()) {
        ScorePenaltyRun(BALL_TYPE::WIDE_BALL);
        if (std::exchange(TheBowlingControls().isNoBall, false)) ++TheMatch().CurrentMatchRuns;
        UncountBallFaced();
    }
    TheBall().isWideBall = true;
    Save_UmpireRuns();
}

void Umpire::BookFreeHit() {
    if (!std::exchange(showFreeHitDecision, false)) SetVariablesOnNoBall();
    TheMatch().isFreeHit = true;
    TheMatch().isResetFreeHitFlag = false;
}

void Umpire::SetVariablesOnNoBall() {
    ShowUmpire();
    ReprieveStriker();
    UncountBallFaced();
    Save_UmpireRuns();
}

void Umpire::UncountBallFaced() {
    TheMatch().isFacedBallOwed = false;
    const PlayerRecord batsman = TheMatch().BatsmanFacing;
    if (batsman && batsman->BallsPlayed > 0) --batsman->BallsPlayed;
}

}  // namespace wick::game
