#pragma once

#include <memory>
#include <vector>

#include "plugins/util/util.h"

namespace wick::plugins::inbox {

/// One entry of the inbox. What the player has done with it is not in the record but in the preference stores, under
/// its id. Times are UTC milliseconds on the inbox's clock.
class Reward : public std::enable_shared_from_this<Reward> {
public:
    Reward() = default;

    static constexpr const char* KEY_SUFFIX_IS_COLLECTED = "_isCollected";
    static constexpr const char* KEY_SUFFIX_IS_VISITED = "_isVisited";
    static constexpr const char* KEY_SUFFIX_IS_EXPIRED = "_isExpired";
    static constexpr const char* KEY_SUFFIX_IS_NEW = "_isNew";
    static constexpr const char* KEY_SUFFIX_IS_DELETED = "_isDeleted";

    /// Whether IsExpired has ever found that reward expired.
    static bool IsRewardExpired(const std::string& rewardId);
    /// Finding it so is remembered, and deletes its pictures. Only a local reward can do without an end.
    bool IsExpired() const;
    /// Neither expired nor collected, and, for a server reward, started.
    bool IsActive() const;
    std::int64_t RemainingTime() const;

    bool IsRewardCollected() const { return ReadState(KEY_SUFFIX_IS_COLLECTED); }
    bool IsRewardVisited() const { return ReadState(KEY_SUFFIX_IS_VISITED); }
    bool IsDeleted() const { return ReadState(KEY_SUFFIX_IS_DELETED); }
    bool GetRewardNewStatus() const;
    /// Deletes the reward too, whatever the value.
    void SetIsRewardCollected(bool value) const;
    void SetIsRewardVisited(bool value) const;
    void SetNewReward(bool value) const;
    void DeleteReward() const { WriteState(KEY_SUFFIX_IS_DELETED, true); }
    void RemoveRewardDataFromServerPref() const;
    void GenerateRewardId() { rewardId = Util::LocalMillisNow(); }

    /// With "[br]" as a line break.
    std::string RewardName() const { return ReplaceAll(rewardName.value_or(""), "[br]", "\n"); }
    std::string Description() const { return ReplaceAll(description.value_or(""), "[br]", "\n"); }
    std::string RewardImgUrl() const { return rwdUrl.value_or(""); }
    std::string NpcImgUrl() const { return npc_icon_url.value_or(""); }

    /// Into the image cache and, when asked, into the two textures.
    void DownloadImages(bool shouldAssignImages);
    TexturePtr GetRewardImage(bool highQuality = false, bool shouldCompress = true) const;
    TexturePtr GetNPCIconImage(bool highQuality = false, bool shouldCompress = true) const;
    bool IsRewardImageDownloaded() const;
    bool IsNPCImageDownloaded() const;
    void RemoveTextureFromLocalStorage() const;
    void DestroyTextures() { textureReward = textureNPCImage = nullptr; }

    /// As the inbox's files hold it: the fields, then their readable forms.
    JsonValue ToStoredJson() const;
    std::string ToJsonString() const { return ToStoredJson().Dump(); }

    std::int64_t rewardId = 0;
    MaybeText rewardName, rewardData, description, rwdUrl, rwdImgName, npc_name, npc_icon_url, npc_icon;
    std::int64_t createdTimeStamp = -1, expiredTimeStamp = -1;
    int priority = 0;
    bool isLocal = false;
    MaybeText uniqueIdForDev;
    TexturePtr textureReward, textureNPCImage;

    void Fields(auto&& field) {
        field("rwd_id", rewardId);
        field("rwd_name", rewardName);
        field("rwd_data", rewardData);
        field("description", description);
        field("rwd_img_url", rwdUrl);
        field("rwd_img", rwdImgName);
        field("npc", npc_name);
        field("npc_icon_url", npc_icon_url);
        field("rwd_icon", npc_icon);
        field("create_ts", createdTimeStamp);
        field("expire_ts", expiredTimeStamp);
        field("priority", priority);
        field("isLocal", isLocal);
        field("uniqueIdForDev", uniqueIdForDev);
    }

private:
    std::string Key(const char* suffix) const { return ToText(rewardId) + suffix; }
    /// A server reward's states are mirrored in the cloud store.
    bool ReadState(const char* suffix) const;
    void WriteState(const char* suffix, bool value) const;
    void DownloadImage(const std::string& url, TexturePtr Reward::*target, bool shouldAssignImage);
};

using RewardList = std::vector<std::shared_ptr<Reward>>;

}  // namespace wick::plugins::inbox
