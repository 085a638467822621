#pragma once

#include <functional>

#include "plugins/services/redeem/reedem_reward_data.h"

namespace wick::plugins::redeem {

/// Redeems a code that the player got outside the game, at the host in the device setting `redeemHost`.
class ReedemReward {
public:
    using ReedemRewardDelegate = std::function<void(ReedemRewardData& result)>;

    /// Calls back once. A success is then acknowledged to the server, until that has been confirmed.
    static void Reedem(const std::string& id, ReedemRewardDelegate delegateMethod);
    /// The server's enciphered answer. One that cannot be read leaves the result as it was.
    static void ParseServerResponse(const std::string& reply, ReedemRewardData& result);
};

}  // namespace wick::plugins::redeem
