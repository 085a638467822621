/*
 * Turns each short name into a fresh lookup of its class's shared instance, which is dereferenced
 * without a test. Nothing is cached here, so a call always reaches the present object, but the
 * reference returned does not own it and should not be kept beyond the match. The full headers are
 * needed because roles.h only declares the classes.
 */
#include "match/roles.h"

#include "core/game_manager.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/runner.h"
#include "match/fielding/wicket_keeper.h"
#include "presentation/camera_manager.h"

namespace wick::game {

GameManager& TheGame() {
    return *GameManager::SharedInstance();
}
InGamecontroller& TheMatch() {
    return *InGamecontroller::SharedInstance();
}
BallScript& TheBall() {
    return *BallScript::SharedInstance();
}
BallIndicatorScript& TheBowlingControls() {
    return *BallIndicatorScript::SharedInstance();
}
BowlerScript& TheBowler() {
    return *BowlerScript::SharedInstance();
}
BatsmanScript& TheStriker() {
    return *BatsmanScript::SharedInstance();
}
Runner& TheRunner() {
    return *Runner::SharedInstance();
}
WicketKeeper& TheKeeper() {
    return *WicketKeeper::SharedInstance();
}
Umpire& TheUmpire() {
    return *Umpire::SharedInstance();
}
CameraManager& TheCameras() {
    return *CameraManager::SharedInstance();
}

}  // namespace wick::game
