#pragma once

#include <string>
#include <vector>

#include "core/fielder_ai_data.h"
#include "core/game_enums.h"
#include "core/player_details.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "match/control/ball_type.h"
#include "match/control/ingame_states.h"

namespace wick::game {

class Fielder;
enum class eChallengeObjective : int;

// The live state of one match, which every actor reads, and the state machine that runs it.
//
// The match advances on the GUI tick (UpdateState). The actors move in their own callbacks and report back by
// changing the state or by asking the umpire for a decision.
class InGamecontroller : public Component {
public:
    static Ref<InGamecontroller> SharedInstance();  // empty outside a match
    static int& CoinsEarnedForMatch();              // outlives the match scene, for the summary

    // The state machine: match_states.cpp and match_tick.cpp.
    // Re-entrant: the entry work of a state may enter another, and the last one entered wins.
    void setCurrentInGameStateTo(INGAME_STATES state);
    void setCurrentInGameStateAfter(INGAME_STATES state, float sec);
    void UpdateState();
    void resetPlayers();
    void ActivateBatsMen();
    ePlayMode GetPlayMode() const;
    bool IsPlayLive() const { return currentState == INGAME_STATES::READY_TO_PLAY; }
    Routine GoMainMenu();

    // Start, toss and target: match_start.cpp and toss.cpp.
    void resetGameStartVariables();
    void OpponentTossResult();
    void PlayerSelectbatting();
    void PlayerSelectBowling();
    void OnTossLoseNextButtonClick();
    void OnTargetScreenNextButtonClick();
    void DestroyTossObjects();
    void TossResult();

    // Overs, innings and the result: overs.cpp and innings.cpp.
    void setOverDetails();
    void setOverDetailsData(bool bFromAppPause);
    void CalculateRequiredRunRate();
    void movedownRunRate() { CalculateRequiredRunRate(); }
    void CheckGameStatus();
    void CheckGameDecision();
    void calculateCoinsEarned();
    void SetInningEndVariables();
    void OnBatsmanOutNextButtonClick();
    float RunRate() const { return m_RunRate; }
    void SetRunRate(float runsPerOver);
    int LegalBallsOfInnings() const;
    bool IsTargetReached() const { return CurrentMatchRuns >= TargetRuns; }
    bool IsAllOut() const { return WicketCount >= kWicketsPerInnings; }
    bool AreOversUsedUp() const { return NoOfOversDone >= TotalOversToPlay; }
    // A one-innings match is a chase from its first ball; a match of two innings only in the second.
    bool IsChaseWon() const { return (inningChange || !isBattingBowling) && TargetRuns > 0 && IsTargetReached(); }
    const Roster& BattingSide() const;
    const Roster& FieldingSide() const;

    // The saved match: saved_match.cpp.
    void SaveIngameMatchPrefs(bool bFromAppPause);
    void SaveBothHalves();
    void MarkStrikerOut();  // sets the striker's flag and stores it

    // The fielding side: field_placing.cpp.
    void loadFieldingPositions();
    void Init();
    void setTeamTextures(bool bToss);
    void spawnFielders();
    Ref<Fielder> ActivateNearFielder(Vec3 targetPos, bool bAllowBowler);
    void DeactivateAllFielders(int iExcludeIndex);
    void ResetFieldersToIdle();
    void ResetAllFieldersToIdle(const Fielder* fielderToIgnore);
    void MakeAllFieldersToAppeal(const Fielder* fielderToIgnore);
    void OffFielderCharacterController();

    // Boosters, achievements and challenge objectives: boosters.cpp, feats.cpp and objectives.cpp.
    void enableStorePower(STORE storeId);
    void resetPowerUps();
    void displayStorePowersBtn();
    void checkForAchievement();
    void checkForHatrick();
    void checkForFoursHatrick();
    void checkForSixHatrick();
    void updateTotalWicketCount();
    void updateTournamentWicketCount();
    void isChallengesAchieved();
    bool IsSubObjectiveAchieved(eChallengeObjective Objective, int value) const;
    void checkForQuickChallenges();
    void UpdateTargetScoreText();

    // Given by the scene.
    Ref<Node> playerBatsMan_RH;  // the two sides' strikers; one is active at a time
    Ref<Node> OpponentBatsMan_RH;
    std::vector<Ref<Node>> RunPositons;  // 0 and 1 at the keeper's end, 2 and 3 at the bowler's
    Ref<Node> stumps;
    Ref<Node> ExitPosition;
    Ref<Node> BatsManEnterPosition;
    Ref<Node> RunnerEnterPosition;
    Ref<Node> fielderDeadZoneSpin;
    Ref<Node> fielderDeadZoneFast;
    std::vector<Ref<Fielder>> Fielders;        // nine plain fielders, then the bowler's
    std::vector<Ref<Node>> FieldingPositions;  // the sets against a left-hander, then the same against a right-hander

    // The match.
    INGAME_STATES currentState = INGAME_STATES::SAVEDATA_FUNGAME_MODE;
    std::string DataPrefix;
    bool isBattingOnly = false;  // exactly one of the three is set
    bool isBowlingOnly = false;
    bool isBattingBowling = false;
    bool isPlayerBatting = false;
    int TotalOversToPlay = 0;
    bool inningChange = false;         // the second innings is being played
    bool firstinningcomplete = false;  // from the end of the first innings to the decision
    bool MatchEnd = false;
    bool isPlayerTeamWin = false;
    bool isMatchDraw = false;
    bool showBattingtutorial = false;  // the lesson is still to be shown
    bool showBowlingTutorial = false;
    bool readytoplayflag = false;  // a ball has been bowled since the scene was loaded
    bool stopCoroutine = false;    // cancels pending delayed state changes

    // The toss.
    bool playerWinToss = false;
    bool opponentSelectToBat = false;
    int BatBallSelectionIndex = 0;  // 1 when the player bats after a lost toss
    bool m_isPopupActive = false;   // a second toss is on offer
    Ref<Node> TossUmpireObject;
    Ref<Node> TossPlayerCaptain;
    Ref<Node> TossOpponentCaptain;
    Ref<Node> TossCoinObject;
    Ref<Node> TossCameraObject;

    // The innings.
    int CurrentMatchRuns = 0;
    int WicketCount = 0;
    int NoOfOversDone = 0;
    int TargetRuns = 0;
    int runsRequireToWin = 0;
    int ballsRemaining = 0;
    int TotalGameExtras = 0;
    int ByesExtras = 0;
    int LegByesExtras = 0;
    int MatchPartnerShip = 0;
    bool SelectBowlerScreenAlreadyShown = false;

    // The over.
    std::vector<BALL_TYPE> BallsTypeList;
    int NoOfBallsThrown = 0;  // legal or not
    int goodBallCnt = 0;
    int OverExtras = 0;  // no-balls and wides
    int OverWideBalls = 0;
    int OverExtrasByes = 0;  // byes and leg-byes, which are not charged to the bowler
    int RunsAtStartOfOver = 0;
    bool OverHadRuns = false;  // runs were conceded in this over before the match was resumed

    // The delivery.
    bool Once = false;  // the tap that starts the delivery has been taken
    bool isLeftSideBowler = true;
    bool isLaftShot = false;
    bool isFreeHit = false;
    bool isResetFreeHitFlag = false;  // the free hit has been bowled
    bool takeRunDecision = false;     // the batsmen may run
    bool AIRunDecision = false;       // the computer's batsmen want to
    PlayerRecord BatsmanFacing;       // stays the same when a run-out swaps the two records
    int tempcountrun = 0;             // runs started
    bool resetPlayerCalled = true;    // between the reset of the actors and the next release
    bool isFacedBallOwed = false;     // an overstep, whose ball faced is taken back from the striker at its signal

    // What the HUD offers.
    bool isDisplayHud = false;
    bool showLaftButton = false;
    bool showSideSelectionBtn = false;
    bool isEnableFieldingSelection = false;
    bool isSelectPowerUp = false;

    // Boosters, each in use for one delivery.
    bool use_Power_SpringBat = false;
    bool use_Power_VampireBatsMan = false;
    bool use_Power_BatMadUmpire = false;
    bool use_Power_FireBall = false;
    bool use_Power_SpeedBall = false;
    bool use_Power_BallMadUmpire = false;

    // Fielding.
    std::vector<std::string> FieldingType;  // the names of FieldingPositions
    int FieldingIndex = 0;
    int FielderIndexPrev = -1;                   // place in Fielders of the one last sent for the ball
    int FielderPlayerIndexAfterSimulation = -1;  // player index of the one that the ball's look-ahead chose
    FielderAIInfo m_FielderAIInfo;
    int iCatchesInInning_Success = 0;
    int iCatchesInInning_Opportunity = 0;  // since the last drop
    int iCatchesInInning_Drop = 0;

    // The third umpire's review.
    int decisionWaitTime = 0;  // ticks
    bool isStumpedOut = false;
    bool isCaughtOut = false;
    bool isThirdUmpireNoBall = false;

    // Feats of the over. The lists hold one entry a delivery: 1 for a bowled wicket, a four, a six.
    std::vector<int> WicketSequenceList;
    std::vector<int> FourSequenceList;
    std::vector<int> SixSequenceList;
    int fourHitCount_serialHitter = 0;
    int fourHitCount_BoundaryBlaster = 0;
    int sixHitCount_POWER_HITTER = 0;
    int sixHitCount_ThunderBlade = 0;
    int Achievement_RunsAtStartOfOver_20 = 0;
    int Achievement_RunsAtStartOfOver_30 = 0;
    int THE_DESOLATOR_overWicketCount = 0;
    int THE_WRECKING_BALL_overWicketCount = 0;
    int HatrickCount = 0;
    bool Check_BALL_BLASTER = false;  // each Check_ flag: that achievement is still to be had
    bool Check_GOLDEN_OVER_BAT = false;
    bool Check_BATSMEN_DILEMMA = false;
    bool Check_BATSMEN_NIGHTMARE = false;

    // Feats of the innings and of the career.
    bool Check_RAISE_TO_BAT = false;
    bool Check_QUICK_HITTER = false;
    bool Check_RUN_MACHINE = false;
    bool Check_THUNDERWICK = false;
    int FourHatrickCount = 0;
    int SixHatrickCount = 0;
    int HatrickMaidenOvers = 0;
    int TotalWicketCount = 0;
    int TournamentWicketCount = 0;

    // A quick challenge.
    int fourHitCount_SC_FIRST = 0;
    int sixHitCount_SC_FIRST = 0;
    bool primaryObj = false;
    bool secondaryObj1 = false;
    bool secondaryObj2 = false;
    std::vector<std::string> ObjectiveTexts;
    bool isObjectiveAchieved = false;  // the objective banner may move in

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    using CurrentState = void (InGamecontroller::*)();

    // Entry work.
    void EnterResumedMatch();
    void EnterGroundView();
    void EnterShowPitch();
    void EnterToss();
    void EnterTossResult();
    void EnterTargetScreen();
    void EnterGamePlay();
    void EnterStartBowling();
    void EnterDisappointment();
    void EnterBatsmanExit();
    void EnterBatsmenWalkIn();
    void EnterBowlerReturnBack();
    void EnterBowlerSelection();
    void EnterOpenersSelection();
    void EnterInningEnd();
    void EnterMatchEnd();
    void EnterBattingTutorial();
    void EnterBowlingTutorial();
    void EnterWeeklyTournament(bool resumed);
    void CancelRoutines();
    Routine CallDelayForBatsman_EnterGround(float WaitTime);
    Routine CallDelay_thirdUmpire();

    // Work of each tick.
    void showEntireGroundView();
    void showPitch();
    void TossScreen();
    void setGamePlay();
    void setBallCursor();
    void setBowlingSpeed();
    void setSpinDirection();
    void readyToPlay();
    void dissapointMent();
    void bowlerReturnBack();
    void EnteringGroundState();
    void SwallowBackKey();
    void ThirdUmpireDecision();
    void TakePitchViewTap();
    void DisplayHUD();
    void OfferLoft();
    void OfferBowlingSide();
    void chekForTimeScale();

    void PrepareNewMatch();
    void ResumeMatch();
    void ReadMatchKeys();
    void RestoreStriker();
    void WriteMatchKeys();
    int StoredOversToPlay() const;
    void ReadSetUp();

    void SaveOnLeaving();
    void ReadPendingTutorials();
    void ResetInningsFigures();
    void MirrorToGameManager();
    int DrawTarget(int overs) const;

    void RefreshOverFigures();
    void ChargeBowler() const;
    void EndOver();
    void BookMaiden();
    void CheckBattingFeats();
    void CheckBowlingFeats();
    void CheckMaidenFeats();
    void RebuildObjectiveTexts();
    void MoveObjectiveBanner();

    CurrentState _currentState = nullptr;  // none for a state that only waits
    float m_RunRate = 0;
    int waittoTap = 0;         // ticks of the pitch view
    int waittoChangeSide = 0;  // ticks for which the bowling side has been on offer
    int waitforsometime = 0;   // ticks since the tap that started the delivery

    // The objective banner slides in, rests, and slides out.
    float PlateOffset1 = 0;
    float StartTime = 0;  // when it came to rest
    bool reverse1 = false;
};

}  // namespace wick::game
