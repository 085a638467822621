#pragma once

#include <string>

#include "core/game_enums.h"
#include "core/player_details.h"
#include "menus/state_behaviour.h"
#include "presentation/audio_names.h"

namespace wick::ui {
class Image;
class Text;
}  // namespace wick::ui

namespace wick::game {

namespace theme {
struct Backdrops;
}

/// A full screen of a match: it has a day and a night backdrop, and may carry a banner advert.
class MatchScreen : public StateBehaviour, public ITransitionAnimation {
public:
    void UseBackdrops(const theme::Backdrops& backdrops);

protected:
    /// By day for the national sides, by night for the city sides.
    void ShowBackdrop();
    /// The log lines that come with a banner differ a little from screen to screen; `logged` begins them.
    static void LoadBanner(const std::string& placement, std::string_view logged = "show ");
    static void DestroyBanner(const std::string& placement, std::string_view logged = "DestroyBannerAd ");

private:
    Ref<Node> m_BG, m_BGNight;
};

/// One side of the match in hand.
struct Side {
    eTeam team;
    const Roster& players;
    bool isPlayers;

    static Side Of(bool isPlayers);
    /// By the stored setting, which is written as soon as the toss is decided.
    static Side Batting();
    static Side Bowling() { return Of(!Batting().isPlayers); }
};

/// In the player's language; empty for an unknown side.
std::string TeamName(eTeam team);
void ShowTeam(eTeam team, ui::Text& name, ui::Image& flag);

}  // namespace wick::game
