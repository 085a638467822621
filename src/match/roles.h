#pragma once

#include "engine/base/maths.h"

// Short names for the one of each thing that a match has. They are for code that only runs inside a match, where a
// missing one is a fault; elsewhere, ask the class's SharedInstance(), which may be empty.

namespace wick::game {

class BallIndicatorScript;
class BallScript;
class BatsmanScript;
class BowlerScript;
class CameraManager;
class GameManager;
class InGamecontroller;
class Runner;
class Umpire;
class WicketKeeper;

GameManager& TheGame();
InGamecontroller& TheMatch();
BallScript& TheBall();
BallIndicatorScript& TheBowlingControls();
BowlerScript& TheBowler();
BatsmanScript& TheStriker();
Runner& TheRunner();
WicketKeeper& TheKeeper();
Umpire& TheUmpire();
CameraManager& TheCameras();

// The place on the turf beneath a point.
inline Vec3 OnGround(Vec3 point) {
    return {point.x, 0, point.z};
}

}  // namespace wick::game
