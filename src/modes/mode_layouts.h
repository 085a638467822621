#pragma once

#include "engine/scene/node.h"

namespace wick::game {

// Each adds its screen's component to the panel's node and builds the look beneath it.
void LayOutDailyBonus(Node& root);
void LayOutQuickMatch(Node& root);
void LayOutStadiumSelection(Node& root);
void LayOutTournament(Node& root);
void LayOutQuickChallenges(Node& root);
void LayOutChallengeInfo(Node& root);
void LayOutChallengeResult(Node& root);
void LayOutLiveEvents(Node& root);
void LayOutStore(Node& root);
void LayOutSpinToWin(Node& root);
void LayOutGPGS(Node& root);

}  // namespace wick::game
