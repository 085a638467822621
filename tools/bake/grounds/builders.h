#pragma once

#include "ground_model.h"
#include "ground_plan.h"

namespace wick::bake {

// Parts of fittings.svg, with v from the bottom.
inline constexpr Rect kScoreboardFace{0, 0.5f, 1, 0.5f};
inline constexpr Rect kLampBankFace{0, 0, 0.5f, 0.5f};
inline constexpr Rect kClockFace{0.5f, 0, 0.5f, 0.5f};

/// boards.svg is eight rows, each of two panels that are eight times as wide as they are high.
enum class BoardKind { Sponsor, Fascia, Cushion };
Rect BoardFace(BoardKind kind, int number);

/// Turf, square, pitch and markings.
void BuildField(const GroundPlan& plan, Model& field);
/// Rope, boards and sight screens.
void BuildBoundary(const GroundPlan& plan, GroundModel& ground);
void BuildStands(const GroundPlan& plan, GroundModel& ground);
void BuildTowers(const TowersPlan& plan, GroundModel& ground);
/// The halo that a lamp of this width has at night.
void AddGlow(GroundModel& ground, float bearing, float distance, float height, float width);
void BuildLandmark(const LandmarkPlan& plan, GroundModel& ground);
/// Land, trees, the town and the hills.
void BuildSurroundings(const GroundPlan& plan, GroundModel& ground);

}  // namespace wick::bake
