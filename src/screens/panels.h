#pragma once

// Each lays one of the match's screens out on its panel.

namespace wick {
class Node;
}

namespace wick::game {

void LayOutInGame(Node& root);
void LayOutInGameScore(Node& node);
void LayOutTossWin(Node& root);
void LayOutTossLose(Node& root);
void LayOutTargetScreen(Node& root);
void LayOutSelectBatsman(Node& root);
void LayOutSelectBowler(Node& root);
void LayOutScoreboard(Node& root);
void LayOutBatsmanOut(Node& root);
void LayOutInningsSummary(Node& root);
void LayOutResultScreen(Node& root);
void LayOutMatchSummary(Node& root);
void LayOutGroupStanding(Node& root);
void LayOutGroupMatch(Node& root);

}  // namespace wick::game
