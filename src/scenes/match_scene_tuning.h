#pragma once

#include <array>

#include "engine/base/maths.h"
#include "engine/physics/motion.h"

// The numbers that decide how a delivery, a shot and a run play out. Lengths are in metres and times in seconds. The
// origin is the middle of the pitch, the ball is bowled along +z, and +x is a right-hander's leg side.
namespace wick::game::tuning {

// The ground.
inline constexpr float kStumpsZ = 10;
inline constexpr float kRopeRadius = 80;
inline constexpr float kStandsRadius = 105;  // a six vanishes into the crowd here
inline constexpr float kGroundWidth = 1200;  // past the longest six
// A ball rolling on it loses five metres a second every second, besides its drag, so that only the hardest ground
// shots reach the rope and the rest are run.
inline constexpr physics::Material kTurf{.bounciness = 0.42f, .friction = 0.36f, .rollingResistance = 0.45f};

// The ball. Its material is the turf's, so those values hold as they stand.
inline constexpr float kGravity = 11;  // a little over the real figure, so that skiers do not hang
inline constexpr float kBallDrag = 0.15f;
inline constexpr float kBallSpinDrag = 0.1f;
inline constexpr float kBallMass = 1;  // only the rope's kick feels it

// The delivery, by bowling style. It takes 1.1 to 1.4 seconds to pitch, which leaves a thumb time to swipe.
inline constexpr std::array kTravelSpeed{15.0f, 13.8f, 12.0f};
inline constexpr float kKeeperDiveDelay = 0.9f;  // from the release; his dive takes half a second
inline constexpr float kReleaseZ = -8.8f;
inline constexpr std::array kReleaseX{-0.35f, 0.85f};  // over the wicket, and round it

// Where each length pitches, from yorker to bouncer. The computer scatters by half a metre, and even then the ball
// must land short of kBatZ.
inline constexpr std::array kLengthZ{8.0f, 7.3f, 6.6f, 5.9f, 5.2f};
inline constexpr float kCursorFullestZ = 8.3f;
inline constexpr float kCursorWidestOff = 1.3f;

// The computer chooses its shot up to half a second after the ball passes here. Further on, slow balls beat it more.
inline constexpr float kAccuracyZoneZ = 0;
inline constexpr float kWideX = 1.15f;
inline constexpr float kWideHeight = 2.1f;

// The striker.
inline constexpr Vec3 kStance{0.35f, 0, 9.25f};             // of a right-hander
inline constexpr Vec2 kComputerStanceShift{-0.25f, 0.42f};  // the further he backs away, the more he can be bowled
inline constexpr float kBatZ = 8.8f;                        // the middle of every shot's collider
inline constexpr float kBatDepth = 0.3f;
inline constexpr float kHighestBatY = 1.3f;  // so that a hook misses only the fullest balls
// The stroke takes 0.3 seconds to its hit frame, and the slowest ball must cover this distance sooner.
inline constexpr float kStrokeLead = 2.9f;
inline constexpr float kJoystickDeadZone = 0.25f;

// The base of a shot's power. A unit is worth about 13 metres a second off the bat; a lofted 38 clears the rope.
inline constexpr Vec2 kLoftedPower{2.0f, 2.95f};
inline constexpr Vec2 kGroundPower{1.4f, 3.05f};
inline constexpr int kVampirePower = 140;

// Running. A run of 18.5 metres is safe after 17.
inline constexpr float kRunSpeed = 7.2f;
inline constexpr Vec2 kRunPoint{1.5f, 9.3f};  // x and z; the other three mirror it
inline constexpr float kGroundBatZ = 6.6f;
inline constexpr float kSafeZ = 7.8f;  // the popping crease, less the reach of a bat
inline constexpr float kStopZ = 9.5f;

// The walks on and off.
inline constexpr Vec3 kStrikerEntrance{-24, 0, -20};
inline constexpr Vec3 kRunnerEntrance{-25.1f, 0, -19};
inline constexpr float kEntranceYaw = 45;
inline constexpr Vec3 kStrikerExit{3, 0, 6};
inline constexpr float kExitYaw = 150;

}  // namespace wick::game::tuning
