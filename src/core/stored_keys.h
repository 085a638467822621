#pragma once

namespace wick::game {

// The stored settings that more than one file of the game's flow reads or writes.
namespace key {

inline constexpr char kBalance[] = "TotalCoinsEarned";
inline constexpr char kLegacyCoins[] = "Initial_coin";
inline constexpr char kTotalRuns[] = "Total_Runs";
inline constexpr char kLevel[] = "Total_level";
inline constexpr char kControls[] = "controlCount";
inline constexpr char kShowingHandTutorial[] = "ShowingHandTutorial";  // while it is 1, the match does not tick

inline constexpr char kFirstStart[] = "GameFirstStart";  // 1 until the first daily bonus is claimed
inline constexpr char kBonusDay[] = "TempCurrentDate";
inline constexpr char kBonusTime[] = "unbiasedTimer";
inline constexpr char kWheelTime[] = "unbiasedTimerGacha";
inline constexpr char kWheelWasSpun[] = "FirstTimeGacha";

inline constexpr char kQuickMatchOffered[] = "QuickMatchSelected";  // the question whether to resume was asked
inline constexpr char kTournamentOffered[] = "TournamentSelected";
inline constexpr char kTournamentUnderWay[] = "ShowTournamentTeamSelectScreen";
inline constexpr char kUncountedResult[] = "TournamentUncountedResult";  // paid, but not yet in the table
inline constexpr char kTournamentSide[] = "TournamentplayerTeamIndex";
inline constexpr char kTournamentOpponent[] = "TournamentOppenentTeamIndex";

}  // namespace key

// The keys of a saved match, each of which follows the mode's data prefix.
namespace SavedMatchPrefs {

inline constexpr char kResumable[] = "isShowGameSaveDataPopup";
inline constexpr char kStarted[] = "FistSaveData";
inline constexpr char kRunsCounted[] = "CoinsAdded";
inline constexpr char kDifficulty[] = "DifficultyIndex";
inline constexpr char kPlayMode[] = "SelectedPlayMode";
inline constexpr char kPlayerBatting[] = "isPlayerBatting";
inline constexpr char kPlayerSide[] = "playerTeamIndex";
inline constexpr char kOpponentSide[] = "opponentTeamIndex";
inline constexpr char kPool[] = "TournamentType";
inline constexpr char kGround[] = "GroundIndex";
inline constexpr char kOvers[] = "TotalOversToPlay";

}  // namespace SavedMatchPrefs

}  // namespace wick::game
