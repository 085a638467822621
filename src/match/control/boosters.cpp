/*
 * Ties the store's boosters to the match flags that put them in use. Enabling one copies its
 * unlock from the store into its flag and then locks it there, and the reset lowers the flags
 * again. Which buttons the score display shows depends on whether the player is batting.
 */
#include "match/control/in_game_controller.h"
#include "match/delivery/runner.h"
#include "match/roles.h"
#include "modes/store.h"
#include "screens/in_game_score.h"

namespace wick::game {
namespace {

struct BoosterFlag {
    STORE booster;
    bool InGamecontroller::*inUse;
};

// A booster without a row here would still be locked in the store, but would raise no flag and be
// passed over by the reset.
constexpr BoosterFlag kBoosterFlags[] = {
    {STORE::SPRING_BAT, &InGamecontroller::use_Power_SpringBat},
    {STORE::VAMPIRE_BATSMAN, &InGamecontroller::use_Power_VampireBatsMan},
    {STORE::BAT_MAD_UMPIRE, &InGamecontroller::use_Power_BatMadUmpire},
    {STORE::SPEED_BALL, &InGamecontroller::use_Power_SpeedBall},
    {STORE::FIRE_BALL, &InGamecontroller::use_Power_FireBall},
    {STORE::BALL_MAD_UMPIRE, &InGamecontroller::use_Power_BallMadUmpire},
};

}  // namespace

void InGamecontroller::enableStorePower(STORE storeId) {
    Store& store = *Store::SharedInstance();
    for (const auto& [booster, inUse] : kBoosterFlags) {
        // Has to be read before the Lock below changes it.
        if (booster == storeId) this->*inUse = store.isUnLock(storeId);
    }
    if (storeId == STORE::VAMPIRE_BATSMAN) TheRunner().SetCollidersEnabled(false);
    store.Lock(storeId);
}

void InGamecontroller::resetPowerUps() {
    for (const BoosterFlag& flag : kBoosterFlags) this->*flag.inUse = false;
}

void InGamecontroller::displayStorePowersBtn() {
    const Ref<InGameScore> hud = InGameScore::instance();
    const Ref<Store> store = Store::SharedInstance();
    if (!hud || !store) return;

    if (isPlayerBatting) {
        for (const STORE booster : store->StoreBattingUnLockList) hud->EnableBattingPowerup(ToInt(booster), true);
        return;
    }
    for (const STORE booster : store->StoreBowlingUnLockList) {
        // The bowling buttons are numbered from SPEED_BALL, which gets 0, while the batting ones
        // take the store's number as it is.
        hud->EnableBowlingPowerup(ToInt(booster) - ToInt(STORE::SPEED_BALL), true);
    }
}

}  // namespace wick::game
