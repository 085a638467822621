#pragma once

#include "screens/cards/summary_card.h"

namespace wick::game {

/// The last screen of a match: the result, the coins earned and the card of each innings.
class MatchSummary : public MatchScreen {
public:
    struct Innings : SummaryCard {
        Ref<ui::Text> score, overs;
    };

    void OnNextButtonClick();

    Innings first, second;
    Ref<Node> BottomPanel;  // holds the second
    Ref<ui::Text> winningText, MatchCompletionReward;

private:
    void OnEnable() override;
    void FillData();
    static void FillInnings(const Innings& card, bool playerBatted, int overs, int balls);
};

}  // namespace wick::game
