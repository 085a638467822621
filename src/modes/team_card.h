/*
 * Declares a card that shows one side and lets the player step to the next or previous one.
 */
#pragma once

#include <functional>

#include "core/game_enums.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wick::game {

// Picks one side of the current pool.
class TeamCard : public Component {
public:
    Ref<ui::Text> m_TeamName;
    Ref<ui::Image> m_TeamLogo, m_Bg;
    eTeam m_Team = eTeam::INDIA;
    // May be left empty. Otherwise it runs on every UpdateInfo, even when the side is the same.
    std::function<void(eTeam)> OnTeamChanged;

    void UpdateInfo(eTeam team);
    void OnNextTeam() { Step(1); }
    void OnPrevTeam() { Step(-1); }

private:
    void Step(int places);
};

}  // namespace wick::game
