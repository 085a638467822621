#pragma once

#include "engine/base/named_enum.h"

namespace wick::game {

// The channels.
NAMED_ENUM(eAudioSource, NONE = -1, MENU_MUSIC, UI, VOICE_COMM1, CROWD, INGAME_MUSIC, SFX, MAX);

// A name means nothing until a sound set gives it a group on a channel.
NAMED_ENUM(eSoundName, NONE = -1, BUTTON_CLICK, INGAME_CROWD_MUSIC, MAIN_MENU_MUSIC, COMMENTARY_INTRO,
           COMMENTARY_CATCHOUT, COMMENTARY_FOUR_RANDOM, COMMENTARY_SIX_RANDOM, COMMENTARY_BOWLED_OUT_RANDOM,
           BALL_HIT_LIGHT, BALL_HIT_MEDIUM, BALL_HIT_HEAVY, CHEER_GIRLS, BALL_HIT_STUMPS_RANDOM, BOWLING_ACTION_1,
           BOWLING_ACTION_2, BALL_PITCH_1, BUTTON_CLICK_INGAME, BALL_HIT_LIGHT_LOFT, BALL_HIT_MEDIUM_LOFT,
           BALL_HIT_HEAVY_LOFT, PLAYER_APPEAL, CROWD_CHEER, CROWD_BOO, UMPIRE_DICISION_TEXT, YOUWIN_MUSIC, WK_GLOVE,
           COIN_PURCHASE, YOU_WIN, YOU_LOST, COMMENTARY_UMPIRE_OUT_RANDOM, BUTTON_CLICK_NEGATIVE,
           BUTTON_CLICK_START_GAME, SCROLL_LIST, Team_select_sfx, Team_type_select_sfx, Transition_sfx,
           Select_ingame_sfx, Select_sfx, scroll_sfx, Challenges_transition, back_sfx, Team_switch_animation_sfx,
           Team_switch_click_sfx, LiveEvents_noevent, Player_appeal_sfx, Match_start_sfx);

// Plays an interface sound at the game manager.
void PlayUiSound(eSoundName key, float delay = 0);

}  // namespace wick::game
