#include "screens/match_screen.h"

#include "ads/vk_iron_source_manager.h"
#include "core/data_manager.h"
#include "core/game_manager.h"
#include "match/roles.h"
#include "menus/theme/page.h"

namespace wick::game {

using namespace theme;

void MatchScreen::UseBackdrops(const Backdrops& backdrops) {
    m_BG = backdrops.day.node();
    m_BGNight = backdrops.night.node();
}

void MatchScreen::ShowBackdrop() {
    m_BG->SetActive(TheGame().m_TournamentType == eTournament::WQM);
    m_BGNight->SetActive(TheGame().m_TournamentType == eTournament::ZQP);
}

void MatchScreen::LoadBanner(const std::string& placement, std::string_view logged) {
    if (TheGame().IsRemovedAds()) return;
    VKIronSourceManager::LoadBannerAd(placement, BannerAnchor::BOTTOM);
    Log::Info("{}{}", logged, placement);
}

void MatchScreen::DestroyBanner(const std::string& placement, std::string_view logged) {
    VKIronSourceManager::DestroyBannerAd();
    Log::Info("{}{}", logged, placement);
}

Side Side::Of(bool isPlayers) {
    const GameManager& game = TheGame();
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
