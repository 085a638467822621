#pragma once

#include "plugins/services/inbox/reward.h"

namespace wick::plugins::inbox {

struct ServerRequestData {
    explicit ServerRequestData(const MaybeText& lastRewardVersion);

    MaybeText deviceId, gameId, version, language, rewardVersion;

    void Fields(auto&& field) {
        field("unique_id", deviceId);
        field("game_id", gameId);
        field("version", version);
        field("lan", language);
        field("rewardVersion", rewardVersion);
    }
};

/// The server's reply, which is also what the saved-reply file holds.
struct ServerResponseData {
    bool IsSuccess() const { return EqualsIgnoreCase(status.value_or(""), "ok"); }
    /// Drops the expired and the deleted for good, sorts the rest as the server asks, and gives them.
    RewardList GetServerRewards();
    std::string ToJsonString() const;

    MaybeText status, sortByKey, rewardVersion;
    std::int64_t serverTime = 0;
    std::vector<Reward> rewardsList;

    void Fields(auto&& field) {
        field("status", status);
        field("sortBy", sortByKey);
        field("rewardVersion", rewardVersion);
        field("serverTime", serverTime);
        field("rewardResponseList", rewardsList);
    }

private:
    void FilterOnlyActiveRewards();
    void SortRewadList();
};

}  // namespace wick::plugins::inbox
