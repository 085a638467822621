/*
 * Takes the player from a menu button to a running match. The button handlers choose the mode
 * through DataPrefix, the team and stadium steps check the choice and hold the fee,
 * StoreMatchSetUp saves it, and EnterMatch resets the match state and loads the scene. A quick
 * match charges its held fee only in the stadium step; LaunchPlayMode goes straight from storing
 * to entering and charges nothing itself. The steps share the selection members, so the teams, the
 * overs index and DataPrefix must be set before anything is stored.
 */
#include <algorithm>
#include <utility>

#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/live_event.h"
#include "core/mode_handler.h"
#include "core/navigation.h"
#include "core/scene_names.h"
#include "core/stored_enum.h"
#include "core/stored_keys.h"
#include "core/vk_analytics_manager.h"
#include "menus/main.h"
#include "menus/ui_menu_controller.h"
#include "modes/quick_match.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

namespace saved = SavedMatchPrefs;

void FillQuickMatchScreen() {
    Main::MyUiMenuControl().GetPanelObject<QuickMatch>(MenuState::QUICK_MATCH)->InitScreen();
}

}  // namespace

void GameManager::ReportMenuTap(const std::string& button, const std::string& streamName) {
    FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_MainMenu(button);
    // An empty stream name skips the second service, as for the live event button.
    if (!streamName.empty()) VKAnalyticsManager::SendEvent({.name = "Main_Menu", .subEvent = streamName});
}

void GameManager::OnQuickMatchButtonClick() {
    DataPrefix = prefix::kQuickMatch;
    ReportMenuTap("quick_match", "Quick_Match");

    if (HasResumableMatch()) {
        // LoadSelectedPlayMode looks for this mark when it reopens the set-up.
        Prefs::SetInt(key::kQuickMatchOffered, 1);
        // Both answers capture this object, so it has to outlive the question. The reset waits for
        // a refusal; until then the saved match stays as it is.
        AskQuestion(
            "Do you want to continue with \n previous quick match played ?", [this] { ResumeMatch(); },
            [this] {
                ResetMatchData();
                FillQuickMatchScreen();
            });
        // The set-up below is only for a player with no match to resume. Falling through would
        // reset the basic data while the question is still open.
        return;
    }

    IngameFlag = false;
    if (Total_Coins < 0) {
        if (PlateOffset <= 0) isInsufficientBal = true;
        isInsufficientBal1 = false;
    }
    ResetMatchBasicData();
    FillQuickMatchScreen();
}

void GameManager::OnChallengeButtonClick() {
    DataPrefix = prefix::kChallenge;
    m_TournamentType = eTournament::WQM;
    PushScreen(MenuState::QUICK_CHALLENGE);
    ReportMenuTap("challenges", "Challenge");
}

void GameManager::OnLiveEventButtonClicked() {
    DataPrefix = prefix::kLiveEvent;
    ReportMenuTap("live_quick");
    PushScreen(MenuState::LIVE_EVENT);
}

// True means the message has already been shown, so the caller just stops.
bool GameManager::RefuseSameTeams() const {
    if (playerTeamIndex != opponentTeamIndex) return false;
    ShowMessage("Both teams cannot be same. \n Please select another team as opponent.");
    return true;
}

// False when the match cannot be entered.
bool GameManager::HoldEntryFee(const EntryTypeInfo* entry) {
    // Cleared first, so a refused entry or one paid for by an ad leaves no older fee waiting to be
    // charged.
    iCoinsPendingForMatchEntry = 0;
    if (Just_Watch_Ad) return true;
    if (!entry) return false;
    // A balance equal to the fee is enough: 500 coins pass for a fee of 500, while 499 bring up
    // the offer.
    if (GetCurrentCoins() < entry->m_Amount) {
        OfferMoreCoins();
        return false;
    }
    // Only notes the amount. The coins are taken in ChargeEntryFee, so going back from the stadium
    // screen costs nothing.
    iCoinsPendingForMatchEntry = entry->m_Amount;
    return true;
}

void GameManager::ChargeEntryFee(const std::string& mode, const std::string& suffix) {
    // Names the purchase for the records: a 5-over EASY quick match, batting only, becomes
    // quick_5_easy_bat.
    const auto item = fmt::format("{}_{}_{}{}", mode, overs.at(OverIndex), ToLower(NameOf(CurrentDifficulty)), suffix);
    // The exchange empties the held fee as it is spent, so a second call would subtract 0.
    SubstractCoins(std::exchange(iCoinsPendingForMatchEntry, 0), "match_entry", item);
}

void GameManager::OnQM_TeamSelectionNextButtonClick() {
    if (RefuseSameTeams()) return;
    const auto* entry = ModeHandler::SharedInstance()->GetQuickMatchEntryType(m_TournamentType, CurrPlayMode,
                                                                              CurrentDifficulty, OverIndex);
    // The fee is checked before the squads. If a squad is missing the amount stays held, but no
    // coins have been taken, and the next attempt starts by clearing it.
    if (!HoldEntryFee(entry) || !BuildRosters()) return;

    StoreEnum(Key(saved::kPlayMode), CurrPlayMode);
    StoreWhoBatsFirst();
    ChooseStadium();
}

// A one-innings match fixes who bats; otherwise the toss will.
void GameManager::StoreWhoBatsFirst() {
    // For BAT_AND_BOWL the member keeps its earlier value, and that value is what gets stored for
    // now.
    if (CurrPlayMode != ePlayMode::BAT_AND_BOWL) isPlayerBatting = CurrPlayMode == ePlayMode::BAT_ONLY;
    Prefs::SetInt(Key(saved::kPlayerBatting), isPlayerBatting);
}

void GameManager::ChooseStadium() {
    // Skipping the screen runs the same handler as its Next button, so storing and charging happen
    // either way.
    if (SkipStadiumSelection())
        OnStadiumSelectionNextButtonClick();
    else
        PushScreen(MenuState::STADIUM_SELECTION);
}

void GameManager::OnStadiumSelectionNextButtonClick() {
    // Tournaments have their own handler, which keeps them out of the quick match charge below.
    if (isPlayingTournament()) return OnTournamentStadiumSelectionNextButtonClick();
    PlayUiSound(eSoundName::Select_sfx);
    OnQM_StadiumSelectionNextButtonClick();
}

void GameManager::OnQM_StadiumSelectionNextButtonClick() {
    StoreEnum(Key(saved::kPool), m_TournamentType);
    StoreMatchSetUp();
    // Charged after the set-up is stored and before the scene loads. A match paid for by an ad has
    // no fee held and is not recorded as a purchase.
    if (!Just_Watch_Ad) ChargeEntryFee("quick", "_" + GetPlayMode());
    EnterMatch();
}

// False when either side has no squad.
bool GameManager::BuildRosters() {
    // Both squads are fetched before either is tested, so after a failure the members may hold one
    // filled and one empty side.
    PlayerTeam = GetTeamInfo(playerTeamIndex);
    OpponentTeam = GetTeamInfo(opponentTeamIndex);
    return !PlayerTeam.empty() && !OpponentTeam.empty();
}

void GameManager::StoreMatchSetUp() {
    // Or a game closed on the loading screen would resume with the last match's score, and pay for it again.
    resetnormalPrefs(DataPrefix);
    // Saves the number of overs, not the index, so a stored match does not depend on the order of
    // the table.
    Prefs::SetInt(Key(saved::kOvers), overs.at(OverIndex));
    // Read with the same index as overs, so the two tables must stay parallel.
    OverLimit = OversLimit.at(OverIndex);
    SetDifficultyIndex(CurrentDifficulty);
    StoreEnum(Key(saved::kPlayerSide), playerTeamIndex);
    StoreEnum(Key(saved::kOpponentSide), opponentTeamIndex);
}

// Starts a new match. Whatever an abandoned one left in the selection flags is dropped.
void GameManager::EnterMatch() {
    IngameFlag = false;
    m_startBatsmanScreen = selectBatsman = selectBowler = true;
    OverChange = false;
    // The first two in the batting order open the innings.
    BatsManIndex = 0;
    RunnerIndex = 1;
    // No bowler has index -1, so nobody counts as having bowled the previous over.
    prevBowlerIndex = -1;
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    HideHomeScreen();
    LoadLevel(scene::kMatch);
}

void GameManager::LaunchPlayMode(ePlayMode mode) {
    CurrPlayMode = mode;
    StoreMatchSetUp();
    StoreEnum(Key(saved::kPlayMode), mode);
    // With both innings to play, the batting side is neither changed nor stored here; the toss
    // decides it.
    if (mode != ePlayMode::BAT_AND_BOWL) StoreWhoBatsFirst();
    EnterMatch();
}

void GameManager::BattingOnly() {
    LaunchPlayMode(ePlayMode::BAT_ONLY);
}

void GameManager::BowlingOnly() {
    LaunchPlayMode(ePlayMode::BOWL_ONLY);
}

void GameManager::BatAndBowl() {
    LaunchPlayMode(ePlayMode::BAT_AND_BOWL);
}

void GameManager::LoadIngameFromLiveEvent() {
    // Checked before anything is changed, so without an event or a full pair of squads the current
    // mode stays as it was.
    if (!CurrPlayingEvent || !BuildRosters()) return;
    DataPrefix = prefix::kLiveEvent;
    m_TournamentType = CurrPlayingEvent->TournamentType;
    // A number of overs that the table lacks gives index 0, and the match is then played with the
    // first entry's overs.
    OverIndex = GetOverIndex(CurrPlayingEvent->Overs);
    LaunchPlayMode(CurrPlayMode);
}

// Reopens the set-up of the mode whose saved match the player has just declined.
void GameManager::LoadSelectedPlayMode() {
    if (DataPrefix == prefix::kQuickMatch && Prefs::GetInt(key::kQuickMatchOffered) == 1) {
        // A negative balance leads back to the main menu instead of the team selection; zero still
        // goes on.
        GameStates::SetCurrent_State_TO(Total_Coins < 0 ? GAME_STATE::MAIN_MENU : GAME_STATE::SELECT_TEAM);
    } else if (isPlayingTournament() && Prefs::GetInt(key::kTournamentOffered) == 1) {
        if (Total_Coins < 0) return PushScreen(MenuState::MAIN_MENU);
        // Tournament matches have both innings, so a one-innings choice left from another mode is
        // replaced and stored.
        CurrPlayMode = ePlayMode::BAT_AND_BOWL;
        StoreEnum(Key(saved::kPlayMode), CurrPlayMode);
        PushScreen(MenuState::TOURNAMENT);
    }
}

void GameManager::GetCurrentPlayMode() {
    // Earlier versions stored the play mode as three flags.
    constexpr std::pair<const char*, ePlayMode> kOlderKeys[] = {
        {"isBattingOnly", ePlayMode::BAT_ONLY},
        {"isBowlingOnly", ePlayMode::BOWL_ONLY},
        {"isBattingBowling", ePlayMode::BAT_AND_BOWL},
    };
    // Converts the old flags once: each key found is deleted, even if its flag was 0. Should
    // several be set, the last row wins, because each write replaces the one before.
    for (const auto& [name, mode] : kOlderKeys) {
        if (!Prefs::HasKey(Key(name))) continue;
        if (Prefs::GetInt(Key(name)) != 0) StoreEnum(Key(saved::kPlayMode), mode);
        Prefs::DeleteKey(Key(name));
    }
    // Read after the loop so that a converted value is picked up at once. The present mode is
    // handed over as the fallback.
    CurrPlayMode = StoredEnum(Key(saved::kPlayMode), CurrPlayMode);
}

// These short names go into the analytics events and the fee's item name, so changing one splits
// the reports. The text for players comes from GetPlayModeText.
std::string GameManager::GetPlayMode() const {
    switch (CurrPlayMode) {
        case ePlayMode::BAT_ONLY: return "bat";
        case ePlayMode::BOWL_ONLY: return "bowl";
        case ePlayMode::BAT_AND_BOWL: return "bat&bowl";
    }
    // Reached only by a value outside the three modes, such as one cast from a bad number.
    return "";
}

std::string GameManager::GetPlayModeText(ePlayMode mode) {
    switch (mode) {
        case ePlayMode::BAT_ONLY: return "BAT ONLY";
        case ePlayMode::BOWL_ONLY: return "BOWL ONLY";
        case ePlayMode::BAT_AND_BOWL: return "BAT & BOWL";
    }
    return "";
}

// If the table held 2, 5 and 10, then 5 would give 1, and 7 would give 0. A caller cannot tell a
// missing number from the first entry.
int GameManager::GetOverIndex(int noOfOvers) {
    const auto found = std::ranges::find(overs, noOfOvers);
    return found == overs.end() ? 0 : static_cast<int>(found - overs.begin());
}

void GameManager::SetDifficultyIndex(eDifficulty difficulty) {
    StoreEnum(Key(saved::kDifficulty), difficulty);
}

int GameManager::GetDifficultyIndex() const {
    // Reads the stored choice, not CurrentDifficulty, so the two can differ until
    // SetDifficultyIndex has run for this mode.
    return static_cast<int>(StoredEnum(Key(saved::kDifficulty), eDifficulty::EASY));
}

}  // namespace wick::game
