/*
 * Holds the scene's tags and node names as text constants in two namespaces. The qualifier
 * matters, because kGround is "Ground" as a tag but "Ground_Grass" as a node name. The text must
 * match the scene's letter for letter, spaces and capitals included. The constants are arrays, so
 * they have to be compared by content: == on two of them would compare addresses.
 */
#pragma once

// The tags and names by which the match's actors recognise the things of the match scene.

namespace wick::game::tag {

inline constexpr char kBall[] = "Ball";
inline constexpr char kBat[] = "Bat";
inline constexpr char kBatsman[] = "BatsMan";
inline constexpr char kBowler[] = "Bowler";
inline constexpr char kKeeperBody[] = "Wk_Body";
inline constexpr char kFielderBody[] = "Fielder_Body";

inline constexpr char kGround[] = "Ground";
inline constexpr char kPitchingCursor[] = "Ball_Cursor";
inline constexpr char kAccuracyZone[] = "AccuracyZone";
inline constexpr char kWide[] = "Wide";
inline constexpr char kStumps[] = "Stumps";
inline constexpr char kBoundary[] = "StadiumBoundary";
inline constexpr char kFielderDeadZone[] = "Fielder_DeadZone";
inline constexpr char kFunRun[] = "FunRun";
inline constexpr char kCameraDeadZone[] = "cameraDeadZone";
inline constexpr char kCameraBoundary[] = "CameraBoundary";

inline constexpr char kCreasePoint[] = "CreasePoint";
inline constexpr char kCreaseLineAtKeeper[] = "CreaseLine_WK";
inline constexpr char kCreaseLineAtUmpire[] = "CreaseLine_Umpire";
inline constexpr char kCreaseEnd[] = "CreaseEnd";
inline constexpr char kRightHandStance[] = "RH_BatsMan_idle_Pos";
inline constexpr char kLeftHandStance[] = "LH_BatsMan_idle_Pos";

}  // namespace wick::game::tag

namespace wick::game::node_name {

inline constexpr char kBallShadow[] = "Ball - Shadow";
inline constexpr char kPitch[] = "PITCH";
inline constexpr char kGround[] = "Ground_Grass";
inline constexpr char kFireBallHitPoint[] = "FireBallHitPoint";
inline constexpr char kSwipeIndicator[] = "Swipe_Direction_Indicator";
// Ends in a space, so the rest of a name follows it directly.
inline constexpr char kShotColliderPrefix[] = "Collider - ";
inline constexpr char kRightHand[] = "Bat_RHand";
inline constexpr char kLeftHand[] = "Bat_LHand";

// A ball that passes through one of these untouched is wide wherever the batsman stands.
inline constexpr char kWideLeft[] = "Wide - ColliderLeft";
// This whole name is also the beginning of the other two, so a test by prefix would take all three
// for this one.
inline constexpr char kWideRight[] = "Wide - Collider";
inline constexpr char kWideTop[] = "Wide - Collider_Top";

}  // namespace wick::game::node_name
