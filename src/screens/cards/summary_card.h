#pragma once

#include <vector>

#include "menus/theme/view.h"
#include "screens/match_screen.h"

namespace wick::game {

/// A finished innings: the batsmen by runs on the left, and the bowlers by economy on the right.
struct SummaryCard {
    /// A name and one or two figures.
    using Line = std::vector<Ref<ui::Text>>;
    using Words = std::function<std::vector<std::string>(const Player_Details&)>;

    /// Answers the head, which holds the side and has room at its right. The captions name the figures.
    theme::View LayOut(const theme::View& panel, const std::vector<std::string>& battingCaptions,
                       const std::vector<std::string>& bowlingCaptions);
    /// From the game manager's two sorted lists. Rows beyond a list are blank.
    void Fill(eTeam battingTeam, const Words& ofBatsman, const Words& ofBowler) const;

    Ref<ui::Text> m_TeamName;
    Ref<ui::Image> m_TeamFlag;
    std::vector<Line> batsmen, bowlers;
};

}  // namespace wick::game
