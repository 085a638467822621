/*
 * Answers what state a reward is in and records what the player does with it. The states are "yes"
 * or "no" texts under keys made of id and suffix, such as "42_isVisited"; collected, visited and
 * deleted go to the cloud store as well for server rewards. Expiry is worked out from the inbox
 * clock each time, and finding it has lasting effects. Pictures are reached through the image
 * cache by their addresses.
 */
#include "plugins/services/inbox/reward.h"

#include "plugins/network/vk_image_util.h"
#include "plugins/prefs/plugins_cloud_pref.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/services/inbox/inbox.h"

namespace wick::plugins::inbox {

bool Reward::IsRewardExpired(const std::string& rewardId) {
    // Reads the stored mark and does not look at the clock, so it also answers for a reward that
    // is in no list any more.
    const bool expired = VKPlayerPref::GetBool(rewardId + KEY_SUFFIX_IS_EXPIRED);
    Logs::Log("InboxSystem.IsRewardExpired->>RewardId: {}, IsExpired: {}", rewardId, ToText(expired));
    return expired;
}

bool Reward::IsExpired() const {
    // Local rewards default to an end of -1, which means none. A server reward with -1 goes on to
    // the calculation below and comes out as expired.
    if (isLocal && expiredTimeStamp < 0) {
        Logs::Log("InboxSystem.IsExpired->>RewardId:{}, reward is local and expire time < 0 so not expired", rewardId);
        return false;
    }
    constexpr std::int64_t kMillisPerHour = 3'600'000;
    const std::int64_t remaining = RemainingTime();
    // The hours are for the log and are cut toward zero: 5,400,000 ms shows as 1, and half an hour
    // past the end shows as 0. The decision below therefore uses the milliseconds.
    Logs::Log("InboxSystem.IsExpired->>RewardId:{}, RemainingTime(Hours): {}", rewardId, remaining / kMillisPerHour);
    // A reward that ends exactly now has 0 left and still counts as valid.
    if (remaining >= 0) return false;
    VKPlayerPref::SetBool(Key(KEY_SUFFIX_IS_EXPIRED), true);
    RemoveTextureFromLocalStorage();
    return true;
}

bool Reward::IsActive() const {
    const std::int64_t now = Inbox::GetCurrentTimeMills();
    // The start must lie strictly before now: created at 5000, a server reward is not started at
    // 5000 but is at 5001.
    const bool isStarted = isLocal || createdTimeStamp < now;
    const bool isCollected = IsRewardCollected();
    // IsExpired stands first so that it runs, with its mark and its picture removal, even for a
    // reward already collected.
    const bool isActive = !IsExpired() && !isCollected && isStarted;
    constexpr const char* kLog = "InboxSystem.IsActive->>RewardId: ";
    Logs::Log("{}{}, CreatedTimeStamp: {}, CurrentTime: {}", kLog, rewardId, createdTimeStamp, now);
    Logs::Log("{}{}, IsCollected: {}, IsStarted: {}", kLog, rewardId, ToText(isCollected), ToText(isStarted));
    Logs::Log("{}{}, IsActive: {}", kLog, rewardId, ToText(isActive));
    return isActive;
}

std::int64_t Reward::RemainingTime() const {
    // Negative ends are all raised to -1, so an end of -500 and one of -1 give the same result.
    // With an end of 9000 and a clock of 8000, 1000 is left.
    return std::max<std::int64_t>(expiredTimeStamp, -1) - Inbox::GetCurrentTimeMills();
}

bool Reward::ReadState(const char* suffix) const {
    // One "yes" is enough. The cloud is asked only when the local store does not say so, which
    // lets a state set on another device count here.
    return VKPlayerPref::GetString(Key(suffix)) == "yes" ||
           (!isLocal && PluginsCloudPref::GetStringFromCloud(Key(suffix)) == "yes");
}

void Reward::WriteState(const char* suffix, bool value) const {
    Util::putStringInPref(Key(suffix), YesNo(value));
    Logs::Log("key: {}, Setting value: {}", Key(suffix), YesNo(value));
    if (!isLocal) PluginsCloudPref::SetStringInCloud(Key(suffix), YesNo(value));
}

bool Reward::GetRewardNewStatus() const {
    // The default is "yes", so a reward nobody has touched counts as new. This state is kept
    // locally only.
    return VKPlayerPref::GetString(Key(KEY_SUFFIX_IS_NEW), "yes") == "yes";
}

void Reward::SetIsRewardCollected(bool value) const {
    // Collecting implies visiting, which in turn clears the new mark, so one call with true
    // settles all of these states.
    SetIsRewardVisited(value);
    WriteState(KEY_SUFFIX_IS_COLLECTED, value);
    DeleteReward();
    RemoveTextureFromLocalStorage();
}

void Reward::SetIsRewardVisited(bool value) const {
    WriteState(KEY_SUFFIX_IS_VISITED, value);
    SetNewReward(!value);
}

void Reward::SetNewReward(bool value) const {
    Util::putStringInPref(Key(KEY_SUFFIX_IS_NEW), YesNo(value));
}

void Reward::RemoveRewardDataFromServerPref() const {
    Logs::Log("InboxSystem.RemoveRewardDataFromServerPref->> deleting data for id: {}", rewardId);
    // Key("_") gives "42_" for id 42, which covers every suffix; the underscore keeps the keys of
    // id 421 out.
    PluginsCloudPref::DeleteKeysStartingWith(Key("_"));
}

void Reward::DownloadImages(bool shouldAssignImages) {
    DownloadImage(RewardImgUrl(), &Reward::textureReward, shouldAssignImages);
    DownloadImage(NpcImgUrl(), &Reward::textureNPCImage, shouldAssignImages);
}

void Reward::DownloadImage(const std::string& url, TexturePtr Reward::*target, bool shouldAssignImage) {
    if (url.empty()) return;
    // The download may end after a refresh has replaced the lists, so the handler holds the reward
    // weakly and does nothing if it is gone. Assignment therefore works only for a reward owned by
    // a shared_ptr; the download itself starts either way.
    VKImageUtil::DownloadImagesFromUrl({url}, [=, self = weak_from_this()](int successCount) {
        const auto reward = self.lock();
        if (!reward || successCount == 0 || !shouldAssignImage) return;
        (*reward).*target = VKImageUtil::GetImageFromUrl(url, false, true);
    });
}

TexturePtr Reward::GetRewardImage(bool highQuality, bool shouldCompress) const {
    return VKImageUtil::GetImageFromUrl(RewardImgUrl(), highQuality, shouldCompress);
}

TexturePtr Reward::GetNPCIconImage(bool highQuality, bool shouldCompress) const {
    return VKImageUtil::GetImageFromUrl(NpcImgUrl(), highQuality, shouldCompress);
}

bool Reward::IsRewardImageDownloaded() const {
    return VKImageUtil::IsImageDownloaded(RewardImgUrl());
}

bool Reward::IsNPCImageDownloaded() const {
    return VKImageUtil::IsImageDownloaded(NpcImgUrl());
}

void Reward::RemoveTextureFromLocalStorage() const {
    // Removes the cached pictures; textures already assigned to the reward stay until
    // DestroyTextures.
    VKImageUtil::DeleteImage(RewardImgUrl());
    VKImageUtil::DeleteImage(NpcImgUrl());
}

JsonValue Reward::ToStoredJson() const {
    const JsonValue::Object readable = {
        {"RewardId", rewardId},
        {"RewardName", RewardName()},
        {"RewardData", rewardData.value_or("")},
        {"Description", Description()},
        {"RewardImgUrl", RewardImgUrl()},
        {"RewardImgName", rwdImgName.value_or("")},
        {"NpcName", npc_name.value_or("")},
        {"NpcImgUrl", ToJson(npc_icon_url)},
        {"NpcImgName", npc_icon.value_or("")},
        {"Priority", priority},
        {"RemainingTime", RemainingTime()},
        {"IsLocal", isLocal},
        {"UniqueIdForDev", ToJson(uniqueIdForDev)},
        {"CreatedTimeStamp", createdTimeStamp},
        {"ExpiredTimeStamp", expiredTimeStamp},
    };
    JsonValue json = ToJson(*this, Absent::LeaveOut);
    for (const auto& [key, value] : readable) {
        // Skips an absent text, in keeping with the fields above, which leave theirs out.
        if (!value.IsNull()) json.Set(key, value);
    }
    return json;
}

}  // namespace wick::plugins::inbox
