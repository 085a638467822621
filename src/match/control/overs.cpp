// The over is always counted afresh from its list of deliveries, since the umpire may yet call the last one wide.

#include "ads/interstitials.h"
#include "core/game_manager.h"
#include "core/vk_analytics_manager.h"
#include "match/control/in_game_controller.h"
#include "match/control/match_rules.h"
#include "match/control/umpire.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/roles.h"

namespace wick::game {
namespace {

void OfferAdvert(const std::string& placement, const std::string& description) {
    RequestInterstitial(placement, "#### Requesting interstitial " + description, "#### NoAdAvavaliable: " + placement);
}

void ReportOver(const InGamecontroller& match) {
    // The mode is reported for quick matches alone; other prefixes send an empty text.
    const char* mode = match.isBowlingOnly ? "Bowling_only" : match.isBattingOnly ? "Batting_only" : "Bat_n_Bowl";
    VKAnalyticsManager::SendEvent({.name = "Match_Start",
                                   .subEvent = "OversDone",
                                   .param1 = std::to_string(match.NoOfOversDone),
                                   .param2 = match.DataPrefix,
                                   .param3 = match.DataPrefix == prefix::kQuickMatch ? mode : "",
                                   .param4 = match.isPlayerBatting ? "True" : "False"});
}

bool NeedsNewBowler(const InGamecontroller& match) {
    if (match.AreOversUsedUp() || match.IsAllOut() || TheStriker().isBatsManOut) return false;
    const bool isSettingTarget = match.isBattingBowling && !match.inningChange;
    // A side setting a target has nothing to pass, so its runs are not compared. In a chase, level
    // scores still need a bowler: with a target of 120, 120 runs ask for one and 121 do not.
    return isSettingTarget || match.CurrentMatchRuns <= match.TargetRuns;
}

}  // namespace

void InGamecontroller::SetRunRate(float runsPerOver) {
    TheGame().RunRate = m_RunRate = runsPerOver;
}

int InGamecontroller::LegalBallsOfInnings() const {
    // Reads the list and not goodBallCnt, because setOverDetails checks the challenges before it
    // refreshes that figure. With six balls to an over, 3 overs and 2 legal balls make 20.
    return NoOfOversDone * kBallsPerOver + TallyOver(BallsTypeList).legal;
}

void InGamecontroller::CalculateRequiredRunRate() {
    runsRequireToWin = TargetRuns - CurrentMatchRuns;
    // Relies on goodBallCnt, so RefreshOverFigures must have run since the last change to the
    // list.
    ballsRemaining = (TotalOversToPlay - NoOfOversDone) * kBallsPerOver - goodBallCnt;
}

void InGamecontroller::setOverDetailsData(bool bFromAppPause) {
    // The test for a bowler also covers EndOver and BookMaiden, which dereference his record
    // unchecked when reached from here.
    if (!bFromAppPause && TheBowler().BowlerObject) setOverDetails();
}

void InGamecontroller::setOverDetails() {
    if (TheGame().isPlayingQuickChallenges())
        isChallengesAchieved();
    else if (!TheGame().isPlayingTournament())
        checkForAchievement();
    RefreshOverFigures();

    const PlayerRecord striker = TheStriker().BatsmanObject;
    const bool isOnMilestone = striker && (striker->BatsmanRuns == 50 || striker->BatsmanRuns == 100);
    if (isOnMilestone && !BallsTypeList.empty()) OfferAdvert("50Runs", "50 Runs");

    // In BOWLER_RETURN_BACK a full over is not closed, and only the run rate is brought up to
    // date.
    if (goodBallCnt >= kBallsPerOver && currentState != INGAME_STATES::BOWLER_RETURN_BACK) {
        EndOver();
    } else if (goodBallCnt > 0) {
        SetRunRate(static_cast<float>(CurrentMatchRuns) / static_cast<float>(LegalBallsOfInnings()) * kBallsPerOver);
    }
}

void InGamecontroller::RefreshOverFigures() {
    const OverTally tally = TallyOver(BallsTypeList);
    goodBallCnt = tally.legal;
    OverExtras = tally.extras;
    OverWideBalls = tally.wides;
    ChargeBowler();
}

void InGamecontroller::ChargeBowler() const {
    const Ref<BowlerScript> bowler = BowlerScript::SharedInstance();
    if (!bowler || !bowler->BowlerObject) return;
    const int conceded = CurrentMatchRuns - RunsAtStartOfOver - OverExtrasByes;
    // Set from the figure at the start of the over, not added to, so repeated calls do not charge
    // him twice. With 20 at the start, a score going from 50 to 58 and 2 of those byes, he stands
    // at 26.
    bowler->BowlerObject->BowlerRuns = bowler->bowlerRunsAtStartOfOver + conceded;
    bowler->BowlerObject->goodBallsThrown = TallyOver(BallsTypeList).legal;
}

void InGamecontroller::EndOver() {
    GameManager& game = TheGame();
    OfferAdvert("Over_End", "Over End");

    // The count of overs and the emptying of the list belong together: between them
    // LegalBallsOfInnings would count this over twice.
    ++NoOfOversDone;
    BallsTypeList.clear();
    WicketSequenceList.clear();
    FourSequenceList.clear();
    SixSequenceList.clear();
    NoOfBallsThrown = goodBallCnt = 0;
    game.OverChange = true;
    ReportOver(*this);

    // Booked before a new bowler can be asked for, while TheBowler still holds the one who bowled
    // this over.
    BookMaiden();
    HatrickCount = 0;
    Player_Details& bowler = *TheBowler().BowlerObject;
    bowler.goodBallsThrown = 0;
    // The over just bowled is counted first, so with a limit of 2 he becomes unavailable as his
    // second ends.
    if (++bowler.OverCount >= static_cast<float>(game.OverLimit)) bowler.isBowlerAvailable = false;
    TheStriker().isStrikeChanged = true;

    if (NeedsNewBowler(*this)) {
        game.selectBowler = game.stopAllCoroutine = true;
        game.StopAllRoutines();
        setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
    }
    // CheckGameStatus is not called from here while the umpire is giving a signal.
    const bool isUmpireSignalling = TheUmpire().currentDecision != UMPIRE_DECISION::IDLE;
    if (currentState != INGAME_STATES::INNING_END && !isUmpireSignalling) CheckGameStatus();
}

void InGamecontroller::BookMaiden() {
    // The exchange must stand first, so that the flag is cleared whatever the runs say. The flag
    // is needed after a resume, when ReadMatchKeys sets RunsAtStartOfOver to the current score and
    // the comparison alone would miss runs made earlier in the over.
    if (std::exchange(OverHadRuns, false) || CurrentMatchRuns != RunsAtStartOfOver) {
        HatrickMaidenOvers = 0;
        return;
    }
    ++TheBowler().BowlerObject->Maidens;
    if (!isPlayerBatting) CheckMaidenFeats();
}

}  // namespace wick::game
