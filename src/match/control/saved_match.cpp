// The controller's half of a saved match. Each key is the mode's prefix followed by the name given here; the
// game manager keeps the other half, the sides and their players' records.

#include "core/game_manager.h"
#include "core/stored_numbers.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/roles.h"

namespace wick::game {
namespace {

constexpr int kMostOvers = GameManager::overs.back();
constexpr int kMostBalls = kMostOvers * kBallsPerOver;

// Each is read back within its bounds, which only damage can pass.
struct StoredField {
    const char* name;
    int InGamecontroller::*field;
    int least, most;
};

constexpr StoredField kStoredNumbers[] = {
    {"TotalOversToPlay", &InGamecontroller::TotalOversToPlay, 1, kMostOvers},
    {"CurrentMatchRunsSET", &InGamecontroller::CurrentMatchRuns, 0, kMostRunsInAnInnings},
    {"TargetRunsSET", &InGamecontroller::TargetRuns, 0, kMostRunsInAnInnings},
    {"WicketCountSET", &InGamecontroller::WicketCount, 0, kMostWickets},
    {"TotalGameExtras", &InGamecontroller::TotalGameExtras, 0, kMostRunsInAnInnings},
    {"ByesExtras", &InGamecontroller::ByesExtras, 0, kMostRunsInAnInnings},
    {"LegByesExtras", &InGamecontroller::LegByesExtras, 0, kMostRunsInAnInnings},
    {"NoOfOversDone", &InGamecontroller::NoOfOversDone, 0, kMostOvers},
    {"goodBallCnt", &InGamecontroller::goodBallCnt, 0, kLongestOver},
    {"NoOfBallsThrown", &InGamecontroller::NoOfBallsThrown, 0, kLongestOver},
    {"OverExtras", &InGamecontroller::OverExtras, 0, kLongestOver},
    {"OverExtrasByes", &InGamecontroller::OverExtrasByes, 0, kMostRunsInAnInnings},
    {"OverWideBalls", &InGamecontroller::OverWideBalls, 0, kLongestOver},
    {"runsRequireToWin", &InGamecontroller::runsRequireToWin, -kMostRunsInAnInnings, kMostRunsInAnInnings},
    {"ballsRemaining", &InGamecontroller::ballsRemaining, -kMostBalls, kMostBalls},
};

constexpr const char* kDeliveryKey = "BallsTypeList.ToString()";  // followed by its place in the over
constexpr const char* kDeliveryCountKey = "BallsTypeList.Count";

int ReadSquadIndex(const std::string& key) {
    return Clamp(Prefs::GetInt(key), 0, kSquadSize - 1);
}

}  // namespace

void InGamecontroller::SaveIngameMatchPrefs(bool bFromAppPause) {
    setOverDetailsData(bFromAppPause);
    WriteMatchKeys();
}

// At one moment, so that a killed process resumes figures that agree.
void InGamecontroller::SaveBothHalves() {
    if (MatchEnd) return;
    WriteMatchKeys();
    TheGame().SaveMatchKeys();
}

// Never ends the over, which would open screens in the middle of the teardown: the resumed match does that.
void InGamecontroller::SaveOnLeaving() {
    const Ref<GameManager> game = GameManager::SharedInstance();
    const bool hasStarted = currentState != INGAME_STATES::SAVEDATA_FUNGAME_MODE;
    if (!game || !hasStarted) return;
    if (const Ref<BallScript> ball = BallScript::SharedInstance()) ball->PitchForLeaving();
    if (isFacedBallOwed) Umpire::UncountBallFaced();  // the resumed match gives no signal for this ball
    RefreshOverFigures();
    WriteMatchKeys();
    if (!MatchEnd) game->SaveMatchKeys();
}

void InGamecontroller::MarkStrikerOut() {
    TheStriker().isBatsManOut = true;
    Prefs::SetInt(DataPrefix + "isBatsManOutSET", 1);
}

void InGamecontroller::WriteMatchKeys() {
    ChargeBowler();  // a resumed match counts on from his stored figure
    for (const auto& [name, field, least, most] : kStoredNumbers) Prefs::SetInt(DataPrefix + name, this->*field);
    Prefs::SetFloat(DataPrefix + "RunRate", RunRate());
    Prefs::SetInt(DataPrefix + "inningChange", inningChange);
    Prefs::SetInt(DataPrefix + "SelectedPlayMode", ToInt(GetPlayMode()));

    const int deliveries = static_cast<int>(BallsTypeList.size());
    for (int i = 0; i < deliveries; ++i) {
        Prefs::SetInt(DataPrefix + kDeliveryKey + std::to_string(i), ToInt(BallsTypeList[i]));
    }
    Prefs::SetInt(DataPrefix + kDeliveryCountKey, deliveries);

    const bool overHasRuns = deliveries > 0 && (OverHadRuns || CurrentMatchRuns != RunsAtStartOfOver);
    Prefs::SetInt(DataPrefix + "OverHadRuns", overHasRuns);
    const bool followsNoBall = deliveries > 0 && BallsTypeList.back() == BALL_TYPE::NO_BALL;  // signalled yet or not
    const bool isFreeHitToCome = followsNoBall || (isFreeHit && (!isResetFreeHitFlag || resetPlayerCalled));
    Prefs::SetInt(DataPrefix + "isFreeHit", isFreeHitToCome);
    if (const Ref<BatsmanScript> striker = BatsmanScript::SharedInstance()) {
        Prefs::SetInt(DataPrefix + "isStrikeChanged", striker->isStrikeChanged);
    }
}

void InGamecontroller::ReadMatchKeys() {
    const auto flag = [this](const char* name) { return Prefs::GetInt(DataPrefix + name) != 0; };

    for (const auto& [name, field, least, most] : kStoredNumbers)
        this->*field = StoredNumber(DataPrefix + name, least, most);
    SetRunRate(Prefs::GetFloat(DataPrefix + "RunRate"));
    inningChange = flag("inningChange");
    MatchEnd = flag("MatchEnd");
    isFreeHit = flag("isFreeHit");
    OverHadRuns = flag("OverHadRuns");
    RunsAtStartOfOver = CurrentMatchRuns;

    NoOfBallsThrown = StoredNumber(DataPrefix + kDeliveryCountKey, 0, kLongestOver);
    BallsTypeList.clear();
    for (int i = 0; i < NoOfBallsThrown; ++i) {
        const int stored = Prefs::GetInt(DataPrefix + kDeliveryKey + std::to_string(i));
        BallsTypeList.push_back(EnumFromInt<BALL_TYPE>(stored).value_or(BALL_TYPE::GOOD_BALL));
    }

    GameManager& game = TheGame();
    game.BatsManIndex = ReadSquadIndex(DataPrefix + "BatsmanIndexSET");
    game.RunnerIndex = ReadSquadIndex(DataPrefix + "RunnerIndexSET");
    game.BowlerIndex = ReadSquadIndex(DataPrefix + "BowlerIndexSET");
    if (game.isPlayingTournament()) return;
    const auto team = [this](const char* name) { return EnumFromInt<eTeam>(Prefs::GetInt(DataPrefix + name)); };
    game.playerTeamIndex = team("playerTeamIndex").value_or(game.playerTeamIndex);
    game.opponentTeamIndex = team("opponentTeamIndex").value_or(game.opponentTeamIndex);
}

int InGamecontroller::StoredOversToPlay() const {
    return StoredNumber(DataPrefix + "TotalOversToPlay", 1, kMostOvers);
}

// Only once the batting side's striker is the active one.
void InGamecontroller::RestoreStriker() {
    TheStriker().isBatsManOut = Prefs::GetInt(DataPrefix + "isBatsManOutSET") != 0;
    TheStriker().isStrikeChanged = Prefs::GetInt(DataPrefix + "isStrikeChanged") != 0;
}

}  // namespace wick::game
