#pragma once

#include "engine/scene/node.h"

namespace wick::game {

/// Adds the batting and the bowling lesson, with their hints, to the match scene. The batting lesson's shot hint
/// comes when a node tagged "Bowler" enters its trigger, which lies across the run-up.
void AddLessons(Node& root, Node& pitchingCursor, Node& playersStriker);

}  // namespace wick::game
