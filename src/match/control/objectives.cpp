// A quick challenge's objectives, and the banner that says what is wanted.

#include <array>
#include <charconv>

#include "core/game_manager.h"
#include "match/control/in_game_controller.h"
#include "match/control/objective_texts.h"
#include "match/delivery/batsman_script.h"
#include "match/roles.h"
#include "modes/challenge.h"
#include "screens/show_target_score_to_player.h"

namespace wick::game {
namespace {

constexpr float PlateMovement1 = 300;  // how far the banner slides
constexpr float kPlateStep = 3;        // a frame
constexpr float kPlateRestSeconds = 5;

// An empty place at the crease counts as 0 runs.
int RunsOf(const PlayerRecord& batsman) {
    return batsman ? batsman->BatsmanRuns : 0;
}

// The banner's line about the chase. As it is asked for on every frame, the line is written only where it says
// something else.
void WriteChase(const InGamecontroller& match, std::string& line) {
    // The first innings of a two-innings match has no target yet, so the line is emptied.
    if (match.isBattingBowling && !match.inningChange) return line.clear();
    const std::string_view lead = match.isPlayerBatting ? "Target Runs: " : "Opposition's required runs: ";
    // A 32-bit int takes at most 11 characters, sign included, so to_chars cannot run out of room
    // and its error code is not read.
    std::array<char, 16> digits{};
    const std::string_view target(digits.data(), std::to_chars(digits.begin(), digits.end(), match.TargetRuns).ptr);
    // Equal length with the same start and end means the same text. "Target Runs: " has 13
    // characters, so a target of 150 needs a line of 16. A line with an objective added is longer,
    // and is written afresh without it.
    if (line.size() == lead.size() + target.size() && line.starts_with(lead) && line.ends_with(target)) return;
    line.assign(lead).append(target);
}

}  // namespace

bool InGamecontroller::IsSubObjectiveAchieved(eChallengeObjective Objective, int value) const {
    using enum eChallengeObjective;
    const int strikerRuns = RunsOf(TheStriker().BatsmanObject);
    const int runnerRuns = RunsOf(TheStriker().RunnerObject);
    switch (Objective) {
        case NO_OF_FOURS: return fourHitCount_SC_FIRST >= value;
        case NO_OF_SIXES: return sixHitCount_SC_FIRST >= value;
        case HATTRICK_OF_FOURS: return FourHatrickCount >= value;
        case HATTRICK_OF_SIXES: return SixHatrickCount >= value;
        case NO_OF_FOURS_IN_AN_OVER: return fourHitCount_BoundaryBlaster >= value;
        case NO_OF_SIXES_IN_AN_OVER: return sixHitCount_ThunderBlade >= value;
        case PARTERNERSHIP_RUNS: return MatchPartnerShip >= value;
        // The lower score decides here, so both batsmen must reach the value; below, the higher
        // one does. Scores of 60 and 20 against 25 fail this case and pass the next.
        case PER_BATSMAN_SCORE: return std::min(strikerRuns, runnerRuns) >= value;
        case ONE_BATSMAN_SCORE: return std::max(strikerRuns, runnerRuns) >= value;
    }
    return false;
}

// An objective once met stays met.
void InGamecontroller::isChallengesAchieved() {
    const Challenge* challenge = TheGame().CurrentChallenge();
    if (!challenge) return;
    const auto isMet = [this](const ChallengeObjective& objective) {
        return IsSubObjectiveAchieved(objective.Objective, objective.ObjectiveValue);
    };
    // LegalBallsOfInnings counts the current over from its list, so this is right even before
    // goodBallCnt has been refreshed.
    primaryObj |= challenge->IsPrimaryObjectiveAchieved(LegalBallsOfInnings(), CurrentMatchRuns);
    secondaryObj1 |= isMet(challenge->SubObjective1);
    secondaryObj2 |= isMet(challenge->SubObjective2);
}

void InGamecontroller::checkForQuickChallenges() {
    // Only successes are written, so a stored "true" is never replaced here by a failure. While
    // the player bowls, the flags stand as they were and primaryObj still decides the win.
    if (isPlayerBatting) {
        isChallengesAchieved();
        if (primaryObj) Prefs::SetString("primaryObj", "true");
        if (secondaryObj1) Prefs::SetString("secondaryObj1", "true");
        if (secondaryObj2) Prefs::SetString("secondaryObj2", "true");
    }
    TheGame().isQuickChallengeWin = primaryObj;
}

void InGamecontroller::RebuildObjectiveTexts() {
    ObjectiveTexts = DescribeObjectives({.fours = fourHitCount_SC_FIRST,
                                         .sixes = sixHitCount_SC_FIRST,
                                         .hatTricksOfFours = FourHatrickCount,
                                         .hatTricksOfSixes = SixHatrickCount,
                                         .partnership = MatchPartnerShip});
}

void InGamecontroller::UpdateTargetScoreText() {
    const Ref<ShowTargetScoreToPlayer> banner = ShowTargetScoreToPlayer::Instance();
    if (!banner) return;

    const GameManager& game = TheGame();
    // Outside quick challenges only the chase is written, and the banner's offset is not touched.
    if (!game.isPlayingQuickChallenges()) {
        WriteChase(*this, banner->ToWrite);
        return;
    }
    if (!isObjectiveAchieved || !game.CurrentChallenge()) return;
    RebuildObjectiveTexts();
    const int category = ToInt(game.CurrentQuickmatchSelected);
    // Category 1 with match number 2 gives entry 7. An entry past the end of the list leaves the
    // chase line on its own.
    const std::size_t entry = category * kChallengesPerCategory + game.CurrentChallengeMatchNo.at(category);
    // Must come before the objective is added: it drops the one added on the last frame, which
    // would otherwise pile up.
    WriteChase(*this, banner->ToWrite);
    if (entry < ObjectiveTexts.size()) banner->ToWrite += ", " + ObjectiveTexts[entry];
    MoveObjectiveBanner();
}

// One call is one step of the slide out, the rest or the slide back. reverse1 tells the way out
// from the other two.
void InGamecontroller::MoveObjectiveBanner() {
    const auto now = static_cast<float>(Time::Now());
    if (!reverse1) {
        PlateOffset1 += kPlateStep;
        // The offset must pass 300, not just reach it: from 0 in steps of 3, the 101st step gives
        // 303 and turns the banner round.
        reverse1 = PlateOffset1 > PlateMovement1;
        // Renewed on each outward step, so the rest is timed from the last one.
        StartTime = now;
    } else if (now - StartTime >= kPlateRestSeconds) {
        PlateOffset1 = std::max(PlateOffset1 - kPlateStep, 0.0f);
        // Both flags drop together, which leaves the banner ready to slide out again when
        // showPitch next raises isObjectiveAchieved.
        if (PlateOffset1 == 0) reverse1 = isObjectiveAchieved = false;
    }
}

}  // namespace wick::game
