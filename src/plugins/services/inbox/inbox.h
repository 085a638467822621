#pragma once

#include <functional>

#include "plugins/services/inbox/inbox_messages.h"

namespace wick::plugins::inbox {

/// The player's rewards: those that the server publishes, then those that the game has put here itself. A list with
/// nothing in it is reported as none. A time of 0 or less means that the caller knows none. Main thread only.
class Inbox {
public:
    using Rewards = std::optional<RewardList>;
    /// The flag is always true.
    using OnRefreshed = std::function<void(const Rewards&, bool)>;

    /// Calls back once, whatever becomes of the request.
    static void RefreshServerInboxData(OnRefreshed callback, bool shouldAssignImages, const std::string& language,
                                       std::int64_t currentTimeMillis);
    static Rewards RefreshLocalInboxData(std::int64_t currentTimeMillis);
    /// The server's enciphered answer. None, logged, when it is empty or cannot be read.
    static std::optional<ServerResponseData> ParseReply(const MaybeText& reply);
    /// Gives the reward its id. False when it is none, already here, or expired.
    static bool PushLocalRewardToInbox(const std::shared_ptr<Reward>& newReward);

    /// Those that are active now.
    static Rewards GetRewardList();
    /// The same, handed over at once. Nothing is called without a callback.
    static void GetRewardList(const std::function<void(const Rewards&)>& callback);
    static std::shared_ptr<Reward> GetReward(std::int64_t rewardId);
    static int GetNewRewardCount();
    static void CollectAllRewards();

    /// The server's time, once a reply has given it.
    static std::int64_t GetCurrentTimeMills();
    static void DestroyRewardListImages();
    static void DeleteLocalRewardData();
    /// Forgets which rewards are collected, visited and new.
    static void DeleteInboxPrefData();
};

}  // namespace wick::plugins::inbox
