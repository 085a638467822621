#pragma once

#include "engine/base/maths.h"

namespace wick::render {

class DrawList;

/// A line between two points of the world, over everything that the main camera draws. It shows in this frame and
/// for `seconds` of game time after it.
void AddDebugLine(Vec3 start, Vec3 end, Color color, float seconds);
void DrawDebugLines(DrawList& list);

}  // namespace wick::render
