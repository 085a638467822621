/*
 * Builds the request for the inbox server and turns its reply into rewards the inbox can hold.
 * GetServerRewards filters and sorts the reply's own list before copying it out, so a later
 * ToJsonString stores the reduced list. Filtering relies on the inbox clock being set already.
 */
#include "plugins/services/inbox/inbox_messages.h"

#include "plugins/platform/device_info_manager.h"
#include "plugins/root/project_manager.h"

namespace wick::plugins::inbox {

ServerRequestData::ServerRequestData(const MaybeText& lastRewardVersion)
    : deviceId(DeviceInfoManager::GetDeviceUniqueIdentifier()),
      gameId(ProjectManager::Current().GameId()),
      version(DeviceInfoManager::GetBuildVersion()),
      language(DeviceInfoManager::language()),
      rewardVersion(IsEmpty(lastRewardVersion) ? "0.0" : lastRewardVersion) {}

RewardList ServerResponseData::GetServerRewards() {
    FilterOnlyActiveRewards();
    SortRewadList();
    RewardList rewards;
    for (const Reward& reward : rewardsList) rewards.push_back(std::make_shared<Reward>(reward));
    return rewards;
}

void ServerResponseData::FilterOnlyActiveRewards() {
    std::erase_if(rewardsList, [](const Reward& reward) {
        if (!reward.IsExpired() && !reward.IsDeleted()) return false;
        // Clears the reward's cloud keys only; the marks in the local preferences remain and still
        // identify it as deleted if the server sends it again.
        reward.RemoveRewardDataFromServerPref();
        reward.RemoveTextureFromLocalStorage();
        return true;
    });
}

void ServerResponseData::SortRewadList() {
    // Letter case does not matter. A missing or unknown key matches none of the three, and the
    // reply's order stands. Sorting is ascending and stable: priorities 2, 1, 2 become 1, 2, 2
    // with the two 2s in their former order.
    const std::string key = ToLower(sortByKey.value_or(""));
    if (key == "create_ts") std::ranges::stable_sort(rewardsList, {}, &Reward::createdTimeStamp);
    if (key == "expire_ts") std::ranges::stable_sort(rewardsList, {}, &Reward::expiredTimeStamp);
    if (key == "priority") std::ranges::stable_sort(rewardsList, {}, &Reward::priority);
}

std::string ServerResponseData::ToJsonString() const {
    JsonValue::Array rewards;
    for (const Reward& reward : rewardsList) rewards.push_back(reward.ToStoredJson());
    JsonValue json = ToJson(*this, Absent::LeaveOut);
    // Replaces the plain list with the stored form of each reward. The capitalised keys below are
    // extra copies; reading back goes by the names in Fields.
    json.Set("rewardResponseList", rewards);
    if (rewardVersion) json.Set("RewardVersion", *rewardVersion);
    return json.Set("ServerTime", serverTime).Set("IsSuccess", IsSuccess()).Dump();
}

}  // namespace wick::plugins::inbox
