#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_enums.h"
#include "core/game_states.h"
#include "core/group_table.h"
#include "core/player_details.h"
#include "core/stored_keys.h"
#include "engine/engine.h"

namespace wick::game {

class LocalPNManager;
enum class BATSMAN_STATES : int;
struct BatsmanStateData;
struct BatsmanStateDataCollection;
struct Challenge;
struct DailyBonusData;
struct EntryTypeInfo;
struct FielderAIData;
struct FielderStateData;
struct FielderStateDataCollection;
struct LiveEvent;
struct LiveEventsData;
struct LocalPNData;
struct LocalPNInfo;
struct StadiumData;
struct StadiumInfo;
struct StadiumSaveData;
struct WicketkeeperStateData;
struct WicketkeeperStateDataCollection;

// The one component that lives from the home scene to the end of the run. It holds the player's profile and the
// set-up of the current match, and takes the game from each screen to the next. Every group of members below names
// the file that defines it.
class GameManager : public Component {
public:
    GameManager();
    ~GameManager() override;

    static Ref<GameManager> SharedInstance();

    // ---- Start-up and the loaded data: start_up.cpp
    std::unique_ptr<game::LiveEventsData> LiveEventsData;
    std::unique_ptr<game::DailyBonusData> DailyBonusData;
    std::unique_ptr<game::StadiumData> StadiumData;
    std::unique_ptr<LocalPNData> m_LocalPNData;
    std::unique_ptr<FielderAIData> m_FielderAIData;
    std::unique_ptr<BatsmanStateDataCollection> m_BatsmanStateData;
    std::unique_ptr<WicketkeeperStateDataCollection> m_WicketkeeperStateData;
    std::unique_ptr<FielderStateDataCollection> m_FielderStateData;
    std::unique_ptr<LocalPNManager> m_LocalPNManager;

    const std::vector<BatsmanStateData>& m_BatsmanStateDataList() const;
    const std::vector<WicketkeeperStateData>& m_WicketkeeperStateDataList() const;
    const std::vector<FielderStateData>& m_FielderStateDataList() const;
    const std::vector<LocalPNInfo>& m_LocalPNDataList() const;
    const StadiumSaveData& m_StadiumData() const;

    // ---- Remote switches: start_up.cpp
    int RewardedAdsEnable = 0;  // 1 shows the free-coins buttons
    int FreeCoins = 100;        // paid for one free-coins advert
    std::vector<std::string> listIgnoredDiffForNewBatCollision;
    bool UseNewWKPosition = false;
    int iDefaultStadiumIndexToSkipSelection = -1;  // -1 lets the player choose
    bool UseDynamicDifficultyLogic = false;
    bool ShowQuickMatchNewBadge = true;

    bool UseNewBatCollision() const;
    bool SkipStadiumSelection() const { return iDefaultStadiumIndexToSkipSelection != -1; }

    // ---- Coins, level and settings: profile.cpp
    int iCoinsPendingForMatchEntry = 0;  // the fee held for the match being set up
    int Total_Coins = 0;                 // an older counter, not the balance
    int Total_Runs = 0;
    int Total_level = 0;
    int StarCount = 0;
    std::string Bat0, Bat1, Bat2;  // "true" when owned
    int BatPowerMultiplier = 0;
    int BatNo = 0;
    bool m_SfxOn = true;
    bool m_MusicOn = true;
    bool m_CommentaryOn = true;
    bool m_RemovedAds = false;
    int controlCount = 0;  // 0 swipe, 1 buttons, 2 joystick
    int cameraCount = 0;   // not 0: the player bats seen from behind
    bool isBackview = false;
    bool isButtonMode = false;
    bool isJoyStickMode = false;

    // The balance saturates at 0 and at the largest int. A negative amount is refused.
    void AddCoins(int coins, const std::string& source);
    // Test the balance first: a charge beyond it leaves 0.
    void SubstractCoins(int coins, const std::string& source, const std::string& item);
    int GetCurrentCoins() const;
    int GetCurrentCoinsWithPendingTransaction() const;
    void SetCurrentCoins(int coins);
    void SetGameLevel();
    void GetBatIcon();

    // One switch governs every sound, so all three getters answer it.
    bool IsSfxOn() const { return m_SfxOn; }
    bool IsMusicOn() const { return m_SfxOn; }
    bool IsCommentaryOn() const { return m_SfxOn; }
    bool IsRemovedAds() const { return m_RemovedAds; }
    void SetIsSfxOn(bool on);
    void SetIsMusicOn(bool on);
    void SetIsCommentaryOn(bool on);
    void SetIsRemovedAds(bool removed);

    // ---- The daily bonus: daily_cycle.cpp
    int timerValue = 86400;  // seconds in one bonus day
    DateTime unbiasedTimerEndTimestamp;

    void CheckTimeDuration();
    static int BonusDay();  // 0 to 6
    int GetDayReward(int day) const;
    void OnDailyBonusClick();
    static DateTime ReadTimestamp(const std::string& key, DateTime fallback);
    static void WriteTimestamp(const std::string& key, DateTime time);

    // ---- Scenes, time and the back key: scene_flow.cpp, back_key.cpp
    Ref<Node> objHomeScreen;
    bool isLoading = false;  // the loading screen is drawn
    bool isbackkey = false;
    bool backfromgacha = false;
    bool stopAllCoroutine = false;  // a pending StateDelay changes nothing
    float StartTime = 0;
    float TimeScale = 1;

    void LoadLevel(const std::string& levelName);
    void GoToMainMenuScene();
    void GoTOMainMenu();
    void OnPauseMainMenuClick();
    void setGameStateAfter(GAME_STATE state, float seconds);
    Routine WaitFortap();
    void setTimeScale(float scale);
    void PauseMenu();
    void BackKey_PopUp();
    bool IsStadiumScene() const;
    bool IsIngameScene() const;

    // ---- The set-up of a match: match_launch.cpp
    static constexpr std::array<int, 6> overs = {3, 5, 10, 20, 50, 3000};
    static constexpr std::array<int, 6> OversLimit = {1, 2, 3, 4, 10, 500};  // for one bowler
    static constexpr std::array<const char*, 3> Difficulty = {"Easy", "Medium", "Hard"};
    std::string DataPrefix;
    ePlayMode CurrPlayMode = ePlayMode::BAT_ONLY;
    eDifficulty CurrentDifficulty = eDifficulty::EASY;
    eTournament m_TournamentType = eTournament::WQM;
    int OverIndex = 0;
    int OverLimit = 2;
    int GroundIndex = 0;  // an eStadium
    int QM_GroundIndex = 0;
    eTeam playerTeamIndex = eTeam::INDIA;
    eTeam opponentTeamIndex = eTeam::AUSTRALIA;
    const LiveEvent* CurrPlayingEvent = nullptr;
    bool Just_Watch_Ad = false;  // the entry was paid by an advert
    bool IngameFlag = false;     // the match scene opens on a saved match

    std::string Key(std::string_view name) const { return DataPrefix + std::string(name); }
    bool isPlayingTournament() const { return DataPrefix == prefix::kTournament; }
    bool isPlayingQuickChallenges() const { return DataPrefix == prefix::kChallenge; }
    bool isPlayingLiveEvents() const { return DataPrefix == prefix::kLiveEvent; }
    void OnQuickMatchButtonClick();
    void OnChallengeButtonClick();
    void OnLiveEventButtonClicked();
    bool RefuseSameTeams() const;  // true, with a message, when the two sides are one
    void OnQM_TeamSelectionNextButtonClick();
    void OnStadiumSelectionNextButtonClick();
    void BattingOnly();
    void BowlingOnly();
    void BatAndBowl();
    void LoadIngameFromLiveEvent();
    void GetCurrentPlayMode();
    std::string GetPlayMode() const;
    static std::string GetPlayModeText(ePlayMode mode);
    static int GetOverIndex(int noOfOvers);
    void SetDifficultyIndex(eDifficulty difficulty);
    int GetDifficultyIndex() const;

    // ---- The saved match: saved_match.cpp
    void SaveData();
    void SaveMatchKeys();  // the match alone, without the profile
    void SaveInGameData();
    void GetData();
    void SetSavedGameExistFlag(const std::string& dataPrefix, bool exists);
    bool IsSavedGameExistFlagActive(const std::string& dataPrefix) const;
    void ResetMatchData();
    void ResetNormalMatchPrefs();
    void resetnormalPrefs(const std::string& append);
    void ResetMatchBasicData();
    void TakeDefaultSides();
    void resetInGameVariables();

    // ---- Rosters and the choice of batsman and bowler: selection.cpp
    Roster PlayerTeam;
    Roster OpponentTeam;
    Roster playerSortedBattingTeamList;
    Roster playerSortedBowlingTeamList;
    int BatsManIndex = 2;
    int RunnerIndex = 0;
    int BowlerIndex = 0;
    int prevBowlerIndex = -1;
    std::optional<int> m_lastbowlerIndex;  // the computer's first bowler of the run
    bool selectBatsman = true;
    bool selectOpener = true;
    bool selectBowler = true;
    bool m_startBatsmanScreen = true;  // an innings is starting
    bool OverChange = false;
    int bWKCollectBallProbabilityPlayer = 75;  // per cent, while the player bowls
    int bWKCollectBallProbabilityAI = 50;      // per cent, while the player bats

    bool IsPlayersInnings() const;
    static Roster GetTeamInfo(eTeam team);
    static float GetBatsmanTransisionSpeed(BATSMAN_STATES state);  // units per second
    void StartBatsmanSelectScreenUI();
    void OnStartBatsmanSelectScreenUINextButtonClick();
    void SelectBowlerSceenUI();
    void OnStartBowlerSelectScreenUINextButtonClick();

    // ---- The result: match_result.cpp
    bool isPlayerBatting = false;
    bool isMatchDraw = false;
    bool isPlayerTeamWin = false;
    bool OncePerGameDecision = false;  // the decided match's runs are in the total
    bool m_MatchResultEvent = false;
    bool isResultSoundDue = false;  // the verdict and the music of a decided match, on its screens, have yet to start
    bool m_screenshotTaken = false;
    int CurrentMatchRuns = 0;
    int TargetRuns = 0;
    int WicketCount = 0;
    int PlayerTeamRuns = 0;
    int PlayerTeamWickets = 0;
    int OppTeamRuns = 0;
    int OppTeamWickets = 0;
    int ballsRemaining = 0;
    float RunRate = 0;
    int RunRateCoins = 0;
    int wincoins = 0;
    std::string ShowPlayerNameAndScore;

    void OnInningsEndUI();
    void OnMatchSummaryUI(const Roster& batting, const Roster& bowling);
    void OnInningsSummaryNextButtonClick();
    void OnMatchSummaryNextButtonClick();
    // Leaving the result's screens ends their sounds, and those not yet begun never begin.
    void EndResultSounds();
    void GameDecision();
    void RegisterMatchResultEvent();
    void CalculateWinCoins();

    // ---- The tournament: tournament_draw.cpp, tournament_flow.cpp
    std::vector<eTeam> Group_A;
    std::vector<eTeam> Group_B;
    std::map<eTeam, std::vector<eTeam>> Matches;  // each side's opponents, by group round
    game::GroupTable GroupTable{};
    eTeam TournamentplayerTeamIndex = eTeam::INDIA;
    eTeam TournamentOppenentTeamIndex = eTeam::INDIA;
    bool isPlayerInGroupA = true;
    int playerTournamentRoundIndex = 0;  // a TOURNAMENT
    int playerTournamentWinCount = 0;
    int playerTeamGroupIndex = 0;  // this and the next three are rows of the table
    int opponentTeamGroupIndex = 0;
    int otherGroupTeam_1 = 0;
    int otherGroupTeam_2 = 0;
    int TourGroundIndex = 0;
    bool b_TournamentWinCountStatus = false;  // the last match's result has been counted
    bool SwitchFromSelectTeamToGroupStanding = false;

    bool IsTournamentUnderWay() const;
    void OnTournamentButtonClick();
    void OnTournamentNextButtonClick();
    void OnGroupStandingNextButtonClick();
    void OnGroupStandingBackButtonClick();
    void OnGroupMatchNextButtonClick();
    void OnTournamentLoseButtonClick();
    void resetTournament();
    void setTournamentParameters();
    eTeam GetTournamentOpponentTeam(eTeam player);

    // ---- Challenges and live events: challenge_flow.cpp
    eChallengeMode CurrentQuickmatchSelected = eChallengeMode::BEGINNER;
    int CurrentChallengeNo = 0;  // the same category
    std::array<int, kChallengeModeCount> CurrentChallengeMatchNo{};
    bool QuickChallengesOnce = false;  // the decided challenge is still to be paid
    bool isQuickChallengeWin = false;
    int primaryCoins = 0;
    int secondary1Coins = 0;
    int secondary2Coins = 0;
    int defaultcoins = 0;
    int TotalChallengeReward = 0;
    int challengerewardcoins = 0;  // over the whole run

    const Challenge* CurrentChallenge() const;  // null when the data has none
    void OnChallengeInfoButtonClick();
    void Quick_Challenge_CoinsEarned();
    void OnChallengeResultNextMatchButtonClick();
    void OnChallengeResultMainMenuButtonClick();
    static void ClearChallengeObjectives();
    const LiveEvent* IsAnyLiveEventRunning() const;
    eEventCard GetLiveEventCardType() const;

    // ---- Unlocking grounds: stadium_counters.cpp
    bool ShowStadiumUseWarning = false;

    int GetStadiumAdWatchCountRemaining(const StadiumInfo& info) const;
    bool DecrementStadiumAdRemainingCount(const StadiumInfo& info);  // true when that unlocks the ground
    int GetStadiumUseCount(eStadium stadium) const;                  // negative: without limit
    void SetStadiumUseCount(eStadium stadium, int count);
    void DecrementStadiumUseCount(eStadium stadium);

    // ---- The store and the home screen's buttons: menu_handlers.cpp
    // A booster's name is also the stored key of its owned flag.
    static constexpr std::array<const char*, kBoosterCount> StoreProducts = {
        "SPRING BAT",     "VAMPIRE BATSMAN", "MAD UMPIRE",   "WALKOVER TO SEMI's",
        "SUPERFAST BALL", "FIRE BALL",       "BOWLER REVIEW"};
    static constexpr std::array<int, kBoosterCount> StoreCoinsDetails = {2000, 4000, 5500, 10000, 2000, 4000, 5500};
    STORE currentSelectedStore = STORE::SPRING_BAT;
    bool store_popup = false;
    bool store_popup_success = false;
    bool store_popup_insufficient_coins = false;
    bool store_popup_Not_Succesfull = false;

    void MainMenu1();
    void OnSpinWinButtonClick();
    void OnHelpButtonClick();
    void OnInfoButtonClick();
    void OnFacebookButtonClick();
    void OnStoreButtonClick();
    void OnGPGSButtonClick();
    void OnFreeCoinButtonClick();
    void OnOptionsButtonClick();
    void OnVideoAddSeenSuccessful(const std::string& reward);

    // ---- The spacing of interstitial adverts: interstitial_gate.cpp
    enum class ePlacement { NONE, Store, Main_Menu, Match_End, Over_End, Session_End, Wicket_Fall, Exit };
    struct ZaprAdFrequency {
        ePlacement m_Placement = ePlacement::NONE;
        float Adfrequency = 0;           // least seconds of game time between two adverts
        float LastInterstitialTime = 0;  // 0: none yet
    };
    std::vector<ZaprAdFrequency> m_ZaprAdFrequencyList;

    bool ShowZaprAdsOnFrequency(const std::string& placement);
    void StampInterstitial(const std::string& placement);  // one is being shown now

    // ---- Analytics: match_analytics.cpp
    void SendMatchStartEvents() const;
    void SendMatchEndEvents(const std::string& result) const;
    std::string GetChallengeType() const;
    static std::string GetItemName(STORE booster);

    // ---- The sliding plates and the loading caption: sliding_plate.cpp
    float setX = -723;
    int moveOut = -1;  // 0 sliding out, 1 sliding in, -1 closed; the match takes input only when closed
    float PlateOffset = 0;
    float PlateMovement = 62;
    bool reverse = false;
    bool isOptionClick = false;
    int optionButtonClick = -1;
    bool isInsufficientBal = false;
    bool isInsufficientBal1 = false;
    std::string LoadingText;
    float secToLoad = 0;
    int Count = 0;

    void setSettingParameters();
    void moveBanner();
    void moveBanner1();
    void ResetBannerFlags();
    void ShowLoadingAnim();
    void Reset();

    // ---- Rules and buttons that no screen is bound to at present: unbound_actions.cpp
    void Overs_3_Button();
    void Overs_5_Button();
    void Overs_10_Button();
    void Overs_20_Button();
    void Difficulty_Easy_Button();
    void Difficulty_Medium_Button();
    void Difficulty_Hard_Button();
    void GetTotal_Level();
    void CalculateBatPowerMultiplier();
    void GetBatCoins();
    void Quick_Challenge_CoinsDeduction();
    static int getCoinCounter(int coins);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void ReadAdvertSwitches();
    void ReadMatchSwitches();
    void setGameData();
    void RegisterGameStates();
    void OpenFirstScreen();
    void ContinueAfterConsent();
    void ScheduleNotifications();

    void LoadProfile();
    void LoadControlsAndBats();
    void TakeBat(int bat);
    void LoadBonusTime();

    void InGame();
    void DelayLoad();
    void OnApplicationKill();
    void HideHomeScreen();
    Routine StateDelay(GAME_STATE state, float seconds);
    Routine WaitForLoadingScreen(std::string scene);
    void RouteBackKey();

    static void ReportMenuTap(const std::string& button, const std::string& streamName = "");
    bool HoldEntryFee(const EntryTypeInfo* entry);
    void ChargeEntryFee(const std::string& mode, const std::string& suffix);
    void StoreWhoBatsFirst();
    void ChooseStadium();
    void OnQM_StadiumSelectionNextButtonClick();
    bool BuildRosters();
    void StoreMatchSetUp();
    void EnterMatch();
    void LaunchPlayMode(ePlayMode mode);
    void LoadSelectedPlayMode();

    bool HasResumableMatch() const;
    void ResumeMatch();
    void RestoreOversAndDifficulty();
    void RestoreSides();
    void GetTotal_Runs_InGame();

    void GetTotalRuns();
    void GetTotalRuns_isBattingBowling();
    void StoreTotalRuns() const;
    void ReturnToMenuAfterMatch();

    void LoadTournament();
    void LoadTournamentProgress();
    void SetTournamentProgress(int round, int wins);
    void getGroupTableData();
    void saveGroupTable() const;
    void PlacePlayerInGroup();
    void setGroupTablePoints();
    bool JumpToSemiFinal();
    void OpenTournamentRound();
    bool TakeTournamentSides();
    void OnTournamentStadiumSelectionNextButtonClick();
    void AfterTournamentMatch();
    bool CountTournamentResult();

    void ZaprVariableInit();

    void SlideSettingsPlate();
    void CloseOptionsPlate();
    bool SlideBannerOut();
    void SlideBannerBack(bool& showing);

    // The two settings that InGame reads on every GUI event. The started flag's key is made again only once
    // DataPrefix is no longer the prefix that it was made from.
    PrefsInt showingHandTutorial{key::kShowingHandTutorial};
    std::string startedKeyPrefix;
    PrefsInt started{""};
};

}  // namespace wick::game
