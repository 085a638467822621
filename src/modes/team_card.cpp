/*
 * Shows one side's name, flag and colour, and steps through the sides of the current tournament
 * type's pool.
 */
#include "modes/team_card.h"

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "engine/ui/localisation.h"
#include "presentation/audio_names.h"

namespace wick::game {

void TeamCard::UpdateInfo(eTeam team) {
    m_Team = team;
    const CountryInfo side = DataManager::Country(team);
    m_TeamName->text = ui::localisation::Translate(side.CountryName);
    m_TeamLogo->sprite = side.CountryFlag;
    m_Bg->color = side.Color;
    if (OnTeamChanged) OnTeamChanged(team);
}

void TeamCard::Step(int places) {
    PlayUiSound(eSoundName::Team_select_sfx);
    const TeamPool pool = PoolOf(GameManager::SharedInstance()->m_TournamentType);
    const auto next = static_cast<eTeam>(ToInt(m_Team) + places);
    // A step off either end wraps round: forward from the last side gives the first, and back from
    // the first gives the last.
    UpdateInfo(pool.Holds(next) ? next : places > 0 ? pool.first : pool.last);
}

}  // namespace wick::game
