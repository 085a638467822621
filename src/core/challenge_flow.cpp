/*
 * Carries a quick challenge from its info screen through the match set-up to its rewards and the
 * way out of its result. CurrentChallengeMatchNo holds a position for each category, which selects
 * the challenge and moves on after a win. The objectives pass through Prefs: they are cleared
 * before the match and read back when the coins are paid. The last two methods look up the live
 * event that is running and the card to show for it.
 */
#include <algorithm>

#include "core/coins.h"
#include "core/find_first.h"
#include "core/game_manager.h"
#include "core/live_events_data.h"
#include "core/mode_handler.h"
#include "core/navigation.h"
#include "core/stored_enum.h"
#include "core/stored_keys.h"
#include "core/vk_analytics_manager.h"
#include "menus/main.h"
#include "menus/ui_menu_controller.h"
#include "modes/quick_challenges.h"
#include "modes/stadium_data.h"

namespace wick::game {
namespace {

constexpr int kBallsPerOver = 6;
constexpr int kChallengesPerCategory = 5;

// The match controller stores "true" under each when its objective has been met.
constexpr const char* kObjectiveKeys[] = {"primaryObj", "secondaryObj1", "secondaryObj2"};

// What the analytics stream expects when a won challenge moves on, by category.
constexpr struct {
    const char* name;
    const char* source;
} kNextMatchWording[kChallengeModeCount] = {
    {"Beginner", "Source"},
    {"Professional", "Sorce"},
    {"World Class", "Sorce"},
    {"Legendary", "Source"},
};

// Challenges are played at a ground that needs no unlocking.
eStadium DrawFreeGround(const std::vector<StadiumInfo>& grounds) {
    std::vector<eStadium> free;
    for (const StadiumInfo& ground : grounds) {
        if (ground.m_UnlockType.empty()) free.push_back(ground.m_Stadium);
    }
    // If every ground has to be unlocked, the first in the list serves, and with no grounds at all
    // it is Delhi.
    if (free.empty()) return grounds.empty() ? eStadium::DELHI : grounds.front().m_Stadium;
    return free[Random::Range(0, static_cast<int>(free.size()))];
}

// Anything but the exact text "true" pays nothing, including a key that was reset to "false".
int RewardIfMet(const char* objectiveKey, int reward) {
    return Prefs::GetString(objectiveKey) == "true" ? reward : 0;
}

}  // namespace

const Challenge* GameManager::CurrentChallenge() const {
    const int* position = RowAt(CurrentChallengeMatchNo, static_cast<int>(CurrentQuickmatchSelected));
    // Falls back to position 0 when RowAt finds none for the category. The result can be null, and
    // both callers in these methods leave early on that.
    return ModeHandler::SharedInstance()->GetChallengeInfo(CurrentQuickmatchSelected, position ? *position : 0);
}

void GameManager::ClearChallengeObjectives() {
    for (const char* objective : kObjectiveKeys) Prefs::SetString(objective, "false");
}

// A challenge borrows the sides of the tournament's current round.
void GameManager::OnChallengeInfoButtonClick() {
    const Challenge* challenge = CurrentChallenge();
    if (!challenge) return;

    PlacePlayerInGroup();
    TournamentOppenentTeamIndex = GetTournamentOpponentTeam(TournamentplayerTeamIndex);
    // Without sides there is no match: nothing below is stored, and the player stays where he was.
    if (!TakeTournamentSides()) return;

    DataPrefix = prefix::kChallenge;
    GroundIndex = static_cast<int>(DrawFreeGround(m_StadiumData().StadiumCollection));
    OverIndex = 0;
    CurrentDifficulty = eDifficulty::EASY;
    CurrPlayMode = ePlayMode::BAT_ONLY;
    StoreMatchSetUp();
    StoreEnum(Key(SavedMatchPrefs::kPlayMode), CurrPlayMode);
    StoreWhoBatsFirst();
    // Whole overs only, as the division drops the remainder: 30 balls give 5 overs, and so would
    // 32.
    Prefs::SetInt(Key(SavedMatchPrefs::kOvers), challenge->PrimaryObjective.InBalls / kBallsPerOver);

    primaryCoins = secondary1Coins = secondary2Coins = 0;
    // A "true" left from an earlier match would otherwise be paid for again in
    // Quick_Challenge_CoinsEarned.
    ClearChallengeObjectives();
    EnterMatch();
}

void GameManager::Quick_Challenge_CoinsEarned() {
    // Reads the flag and clears it in one step, so a second call pays nothing until it is set
    // again. It is cleared even when no challenge is found below.
    if (!std::exchange(QuickChallengesOnce, false)) return;
    const Challenge* challenge = CurrentChallenge();
    if (!challenge) return;

    defaultcoins = 0;
    primaryCoins = RewardIfMet(kObjectiveKeys[0], challenge->PrimaryObjective.Reward);
    secondary1Coins = RewardIfMet(kObjectiveKeys[1], challenge->SubObjective1.Reward);
    secondary2Coins = RewardIfMet(kObjectiveKeys[2], challenge->SubObjective2.Reward);
    // With rewards of 100, 50 and 50 and the first side objective missed, this is 100 + 0 + 50 =
    // 150.
    TotalChallengeReward = primaryCoins + secondary1Coins + secondary2Coins;

    // Adds up over successive wins, and is what the next-match event sends as its currencyName.
    challengerewardcoins += TotalChallengeReward;
    AddCoins(TotalChallengeReward, "result_challanges");
    Total_Coins = CoinsAfterEarning(Total_Coins, TotalChallengeReward);
    Prefs::SetInt(key::kLegacyCoins, Total_Coins);
}

void GameManager::OnChallengeResultNextMatchButtonClick() {
    const auto category = static_cast<eChallengeMode>(CurrentChallengeNo);
    // A reference into the stored list, so the change at the end of this method is what
    // CurrentChallenge sees next.
    int& position = CurrentChallengeMatchNo.at(CurrentChallengeNo);
    const auto& wording = kNextMatchWording[CurrentChallengeNo];
    const auto reopenList = [category] {
        Main::MyUiMenuControl()
            .GetPanelObject<QuickChallenges>(MenuState::QUICK_CHALLENGE)
            ->OnClickChallengeModes(category);
    };

    // The order depends on the category: beginners have the state set to NONE and their list
    // reopened before the event is sent, while the others reopen theirs after it and leave the
    // state alone.
    if (category == eChallengeMode::BEGINNER) {
        GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
        reopenList();
    }
    VKAnalyticsManager::SendEvent({.name = "Challenge",
                                   .subEvent = wording.name,
                                   .param1 = std::to_string(position),
                                   .param2 = "win",
                                   .param3 = "Next Match",
                                   .param9 = wording.source,
                                   .param10 = "1",
                                   .currencyName = std::to_string(challengerewardcoins),
                                   .currencyValue = std::to_string(GetCurrentCoins())});
    if (category != eChallengeMode::BEGINNER) reopenList();

    // Follows the event, which has to report the position of the challenge just won. The position
    // stops at 5: 3 becomes 4, 4 becomes 5, and 5 stays.
    position = std::min(position + 1, kChallengesPerCategory);
    isQuickChallengeWin = false;
    resetInGameVariables();
    GoToMainMenuScene();
}

void GameManager::OnChallengeResultMainMenuButtonClick() {
    VKAnalyticsManager::SendEvent({.name = "Challenge",
                                   .subEvent = std::to_string(CurrentChallengeNo),
                                   .param1 = std::to_string(CurrentChallengeMatchNo.at(CurrentChallengeNo)),
                                   .param2 = "lose",
                                   .param3 = "MainMenu"});
    // RouteBackKey reads this flag to choose between the two ways out of the result screen, so
    // both of them clear it. The position is not moved here, so the same challenge remains current
    // in its category.
    isQuickChallengeWin = false;
    resetInGameVariables();
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    PushScreen(MenuState::MAIN_MENU);
    GoToMainMenuScene();
}

const LiveEvent* GameManager::IsAnyLiveEventRunning() const {
    // The first listed event wins when several overlap. The pointer leads into LiveEventsData, so
    // it must not be kept beyond a change to that list.
    for (const LiveEvent& event : LiveEventsData->data.LiveEvents) {
        if (event.IsListedAt(Clock::LocalNow())) return &event;
    }
    return nullptr;
}

eEventCard GameManager::GetLiveEventCardType() const {
    const LiveEvent* event = IsAnyLiveEventRunning();
    if (!event) return LiveEventsData->data.CurrEventCard;
    // A ZQP event has a card of its own and the other kinds share one. With no event running, the
    // card named in the data is used instead.
    return event->TournamentType == eTournament::ZQP ? eEventCard::ZQP : eEventCard::LIVE_EVENT;
}

}  // namespace wick::game
