#pragma once

#include <vector>

#include "core/game_enums.h"
#include "engine/engine.h"

namespace wick::game {

// The boosters that the player owns. Each is a stored flag, good for one use.
class Store : public Component {
public:
    // What the match offers. The HUD removes a booster when it is used; the walkover is in neither list.
    std::vector<STORE> StoreBattingUnLockList;
    std::vector<STORE> StoreBowlingUnLockList;

    static Ref<Store> SharedInstance();
    static bool IsBattingBooster(STORE booster) { return booster <= STORE::JUMP_TO_SEMIFINAL; }
    static const char* NameOf(STORE booster);
    static int PriceOf(STORE booster);

    bool isUnLock(STORE booster) const;
    // Buys the booster, and leaves the outcome in the game manager's store_popup flags.
    void UnLock(STORE booster);
    void Grant(STORE booster);
    void Lock(STORE booster);

private:
    void OnFirstFrame() override;

    void Offer(STORE booster);
};

}  // namespace wick::game
