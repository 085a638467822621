/*
 * Holds what the screens of a match share: the day and night backdrops, the banner with its log
 * lines, and the lookup of sides, team names and flags. A screen hands over its backdrops while it
 * is laid out, which has to happen before ShowBackdrop uses them.
 */
#include "screens/match_screen.h"

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "match/roles.h"
#include "menus/theme/page.h"
#include "modes/screen_helpers.h"

namespace wick::game {

using namespace theme;

void MatchScreen::UseBackdrops(const Backdrops& backdrops) {
    m_BG = backdrops.day.node();
    m_BGNight = backdrops.night.node();
}

void MatchScreen::ShowBackdrop() {
    ShowBackdropOfPool(*m_BG, *m_BGNight);
}

void MatchScreen::LoadBanner(const std::string& placement, std::string_view logged) {
    // Logged only if the load call reports success. The qualifier is needed because the plain name
    // would find this method.
    if (game::LoadBanner(placement)) Log::Info("{}{}", logged, placement);
}

void MatchScreen::DestroyBanner(const std::string& placement, std::string_view logged) {
    game::DestroyBanner();
    Log::Info("{}{}", logged, placement);
}

Side Side::Of(bool isPlayers) {
    const GameManager& game = TheGame();
    // The roster is a reference to the game manager's own, not a copy.
    return isPlayers ? Side{game.playerTeamIndex, game.PlayerTeam, true}
                     : Side{game.opponentTeamIndex, game.OpponentTeam, false};
}

Side Side::Batting() {
    return Of(TheGame().IsPlayersInnings());
}

std::string TeamName(eTeam team) {
    return ui::localisation::Translate(DataManager::Country(team).CountryName);
}

void ShowTeam(eTeam team, ui::Text& name, ui::Image& flag) {
    name.text = TeamName(team);
    flag.sprite = DataManager::Country(team).CountryFlag;
}

}  // namespace wick::game
