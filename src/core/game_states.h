#pragma once

#include <functional>

#include "engine/base/named_enum.h"

namespace wick::game {

NAMED_ENUM(GAME_STATE, DAILY_BONUS, MINIGAMES, SPIN_TO_WIN, INSUFFICIENT_COINS_POPUP, NONE, LOADING, SOUND_ONOFF,
           SPLASH_SCREEN, MAIN_MENU, QUICK_MATCH, TOURNAMENT, ABOUT_US, HELP, CREDITS, GAMECENTER, SELECT_TEAM,
           OTHER_SELECTION, PLAY_MODE, INGAME, PAUSE_MENU, SCORE_BOARD, STORE, ACHIEVEMENTS, SELECT_TEAM_TOUR,
           GROUP_POINTS_TABLE, OTHER_SELECTIONTOUR, GAME_DECISION, INNINGS_END, PAUSE_TO_MAIN_MENU,
           START_BATSMAN_SELECT_SCREEN, BATSMAN_SELECT_SCREEN, BOWLER_SELECT_SCREEN, GAME_WIN, GAME_LOSE,
           POPUP_CONFIRMATION, POPUP_SUCCESS, WQM_LOGO, PINTORA_LOGO, TOUR_TEAMS_MATCH, TRIBUTE_SCREEN, LOGO_SCREEN,
           MULTIPLAYER, LEADERBOARD, MAINMENU_FBLOGIN, WEEKLY_TOURNAMENT, X_LOGO, SETTINGS, CUSTOMLOGIN, REWARDHALL,
           WEEKLY_TOURNAMENT_POPUP, GAMEDATASAVE_POPUP, SERVERSIGNUP, SURE_QUIT_POPUP, WEEKLY_SURE_QUIT_POPUP, TERMS,
           LOGIN_TYPEPOPUP, QUICK_CHALLANGES, SUB_CHALLANGES_ONE, SUB_CHALLANGES_TWO, SUB_CHALLANGES_THREE,
           SUB_CHALLANGES_FOUR, SUB_CHALLANGES_FIVE, QUICK_CHALLANGES_LOAD, COMPLETE_PREVIOUS_QUICK_CHALLANGES,
           HIT_N_SCORE_SUB_MENU, GPGS, LEGAL_AGREEMENT, FACEBOOK_CONTEST);

using CurrentState = std::function<void()>;

// The application's state, which runs beside the menu state. A state may have one handler, run on every GUI event.
class GameStates {
public:
    static GAME_STATE currentState();
    static GAME_STATE previousState();

    // The first registration for a state wins.
    static void RegisterStates(GAME_STATE state, CurrentState handler);

    // Also closes the sliding plate and empties the texture cache, even when the state is already current.
    static void SetCurrent_State_TO(GAME_STATE state);

    static void RunCurrentHandler();
};

}  // namespace wick::game
