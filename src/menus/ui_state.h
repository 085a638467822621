#pragma once

#include <string>
#include <string_view>

#include "engine/base/named_enum.h"
#include "engine/scene/node.h"

namespace wick::game {

struct UIState {
    /// The screens of the menus and the match.
    NESTED_ENUM(MState, NONE = -1, SPLASH_SCREEN, LEGAL_AGREEMENT, LOADING, DAILY_BONUS, ENTER, MAIN_MENU, QUICK_MATCH,
                TOURNAMENT, QUICK_CHALLENGE, SPIN_TO_WIN, FREE_COINS, STORE, GPGS, GAMECENTRE, OPTIONS, ABOUT_US, HELP,
                CREDITS, STADIUM_SELECTION, PLAY_MODE, CHALLENGE_RESULT, GROUP_STANDING = 30, GROUP_MATCH,
                CHALLENGE_INFO = 50, LIVE_EVENT = 60, INGAME = 190, SELECT_BOWLER, SELECT_BATSMAN, SCOREBOARD, TOSSWIN,
                TOSSLOSE, TARGET_SCREEN, INGAME_SCORE, BATSMAN_OUT, INNING_SUMMARY, RESULT_SCREEN, MATCH_SUMMARY,
                MAX = 500);

    /// The panel that serves a state.
    struct ObjectRef {
        Ref<Node> m_object;
        MState m_state = MState::NONE;
    };

    struct StateRef {
        MState m_state = MState::NONE;
        std::string m_name;
    };

    // The states of a panel's own animator, where it has one.
    static constexpr std::string_view STATE_CLOSED = "STATE_CLOSED";
    static constexpr std::string_view STATE_OPENED = "STATE_OPENED";
};

}  // namespace wick::game
