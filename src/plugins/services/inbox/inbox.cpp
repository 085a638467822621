/*
 * Keeps the player's rewards from two sources, a server reply and a local file, and answers
 * questions about both as one list. A refresh posts the last saved version, lets a readable reply
 * set the inbox clock and the server list, then rereads the local file, so local expiry is judged
 * on the clock just set. The clock and both lists live in the per-run State that the methods
 * share. The queries see local rewards only after a refresh or a push has loaded them.
 */
#include "plugins/services/inbox/inbox.h"

#include "plugins/cipher/crypto_util.h"
#include "plugins/network/download_limits.h"
#include "plugins/network/network_util.h"
#include "plugins/network/timer.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/prefs/plugins_cloud_pref.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/project_manager.h"
#include "plugins/services/inbox/inbox_messages.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins::inbox {
namespace {

constexpr const char* kRefresh = "InboxSystem.RefreshServerInbox->>";
constexpr const char* kPush = "InboxSystem.PushLocalRewardData->>";

// Reward's expiry and start tests read serverTime through GetCurrentTimeMills, so the clock has to
// be set before either list is filtered.
struct State {
    Timer serverTime;
    RewardList serverRewardsList;
    std::optional<RewardList> localRewardList;  // none until the file has been read
};

std::string filePathServerResponse() {
    return Util::CombinePersistancePath("InboxSystem/ServerInboxResponse.vk");
}

std::string filePathLocalInbox() {
    return Util::CombinePersistancePath("InboxSystem/LocalDeveloperRelatedData.vk");
}

// What is stored is a reply printed again, or the rewards that replies brought.
template <class T>
T ReadStored(const std::string& path) {
    // When nothing can be deserialized the result is an empty T: no rewards, or a reply without a
    // version, for which the next request names version "0.0".
    return JsonHelper::DeserializeObject<T>(
               CryptoUtil::DecryptDataFromFile(path, "InboxSystem->>", kLargestAnswerBytes))
        .value_or(T());
}

bool Store(const std::string& json, const std::string& path) {
    // False covers both a failed encryption and a failed write. Without an envelope WriteFile is
    // not reached, so the file keeps its former content.
    const MaybeText envelope = CryptoUtil::EncryptData(json);
    return !IsEmpty(envelope) && Util::WriteFile(path, *envelope, false);
}

// Without those that are over: an emptied list is not saved, so the file may still hold them.
RewardList ReadLocalInboxDataFromFile() {
    RewardList rewards;
    for (const Reward& reward : ReadStored<std::vector<Reward>>(filePathLocalInbox())) {
        if (reward.IsExpired() || reward.IsDeleted()) {
            reward.RemoveTextureFromLocalStorage();
        } else {
            // Every read makes new objects, so a pointer handed out before a reread no longer
            // belongs to the list, and textures assigned to the old object are not carried over.
            rewards.push_back(std::make_shared<Reward>(reward));
        }
    }
    return rewards;
}

void SaveLocalInboxData(const RewardList& rewards) {
    if (rewards.empty()) {
        Logs::Log("InboxSystem.SaveLocalInboxData->>Unbale to save, local reward list is null or empty");
        return;
    }
    JsonValue json;
    // The stored form includes isLocal, which the next read depends on: it decides whether the
    // cloud store is consulted and whether a negative end time means no end.
    for (const auto& reward : rewards) json.Push(reward->ToStoredJson());
    const std::string text = json.Dump();
    const MaybeText envelope = CryptoUtil::EncryptData(text);
    if (IsEmpty(envelope)) {
        Logs::Log("InboxSystem.SaveLocalInboxData->>Unbale to Encrypt, data: {}", text);
        return;
    }
    Logs::SaveServerResponse("Inbox_LocalData", text);
    const bool saved = Util::WriteFile(filePathLocalInbox(), *envelope, false);
    Logs::Log("InboxSystem.SaveLocalInboxData->>Saved to file, result: {}", ToText(saved));
}

RewardList AllRewards() {
    const State& state = PerRun<State>();
    // The vector is a copy but the rewards are shared, so callers may erase entries freely, while
    // a change to a reward shows everywhere. Server rewards come first, then the local ones if
    // they have been loaded.
    RewardList all = state.serverRewardsList;
    if (state.localRewardList) all.insert(all.end(), state.localRewardList->begin(), state.localRewardList->end());
    return all;
}

// Both replies come by value because GetServerRewards filters and sorts the object it is called
// on, and the caller holds them as const.
void TakeReply(ServerResponseData response, ServerResponseData lastSaved, std::int64_t callersTime) {
    State& state = PerRun<State>();
    // This comes first because GetServerRewards tests expiry against the clock. A reply without a
    // time has 0 here, and the caller's time takes its place.
    state.serverTime.SetServerTimeInMillis(response.serverTime > 0 ? response.serverTime : callersTime, false);
    if (response.IsSuccess()) {
        state.serverRewardsList = response.GetServerRewards();
        const bool isNewVersion = response.rewardVersion != lastSaved.rewardVersion;
        if (isNewVersion) Logs::Log("{}Saving server response as reward version changed", kRefresh);
        // With version "7" saved, a reply of "7" and no rewards writes nothing, so the saved list
        // stays on file for the fallback below. A "7" with rewards, or an "8", is written.
        if (isNewVersion || !state.serverRewardsList.empty()) {
            // The text is made after GetServerRewards has run, so the entries dropped there do not
            // reach the file.
            const bool saved = Store(response.ToJsonString(), filePathServerResponse());
            Logs::Log("InboxSystem.SaveServerInboxData->>Sved to file, result: {}", ToText(saved));
        }
    }
    // A server whose version the device already has sends no list.
    if (state.serverRewardsList.empty()) state.serverRewardsList = lastSaved.GetServerRewards();
}

bool IsStateKey(const std::string& key) {
    // "1700_isNew" splits into "1700" and "_isNew" and matches. A key without an underscore gives
    // an empty suffix and does not. The expired and deleted marks are left out on purpose of the
    // list below, so clearing the states does not bring a deleted reward back.
    const auto split = std::min(key.find('_'), key.size());
    const std::string suffix = key.substr(split);
    return ParseLong(key.substr(0, split)) &&
           (suffix == Reward::KEY_SUFFIX_IS_COLLECTED || suffix == Reward::KEY_SUFFIX_IS_VISITED ||
            suffix == Reward::KEY_SUFFIX_IS_NEW);
}

}  // namespace

std::optional<ServerResponseData> Inbox::ParseReply(const MaybeText& reply) {
    if (IsEmpty(reply)) {
        Logs::Log("{}server response is null or empty", kRefresh);
        return std::nullopt;
    }
    const MaybeText json = CryptoUtil::DecryptData(reply);
    if (IsEmpty(json)) {
        Logs::Log("{}Unable to decrypt server response, Data: {}", kRefresh, *reply);
        return std::nullopt;
    }
    Logs::SaveServerResponse("Inbox_ServerResponse", *json);
    auto response = JsonHelper::DeserializeObject<ServerResponseData>(json);
    if (!response) Logs::Log("{}Unable to parse srever data: {}", kRefresh, *json);
    return response;
}

void Inbox::RefreshServerInboxData(OnRefreshed callback, bool shouldAssignImages, const std::string& language,
                                   std::int64_t currentTimeMillis) {
    // Must precede the building of ServerRequestData, whose constructor reads the language from
    // here.
    DeviceInfoManager::language() = language;
    Logs::Log("{}Start", kRefresh);
    // Read before the request goes out: its version goes into the request, and the reply handler
    // keeps a copy to compare with and fall back on.
    const auto lastSaved = ReadStored<ServerResponseData>(filePathServerResponse());
    const auto onReply = [=, callback = std::move(callback)](const MaybeText& reply, const ResponseHeader& /*header*/) {
        // An unreadable reply leaves the server list as it was; the steps below still run, so the
        // callback gets whatever is held.
        if (const auto response = ParseReply(reply)) TakeReply(*response, lastSaved, currentTimeMillis);
        for (const auto& reward : PerRun<State>().serverRewardsList) reward->DownloadImages(shouldAssignImages);
        const Rewards rewards = RefreshLocalInboxData(GetCurrentTimeMills());
        if (callback) callback(rewards, true);
    };
    NetworkUtil::WebRequest_Post(ProjectManager::Current().inboxSystemUrl,
                                 JsonHelper::SerializeObject(ServerRequestData(lastSaved.rewardVersion)),
                                 NetworkUtil::kDefaultTimeoutInSec, onReply, kRefresh);
}

Inbox::Rewards Inbox::RefreshLocalInboxData(std::int64_t currentTimeMillis) {
    State& state = PerRun<State>();
    if (!state.serverTime.IsInitialized()) {
        // The device's side sets the clock only while no reply or earlier call has done so; after
        // that the argument is ignored.
        state.serverTime.SetServerTimeInMillis(currentTimeMillis > 0 ? currentTimeMillis : GetCurrentTimeMills(),
                                               false);
    }
    state.localRewardList = ReadLocalInboxDataFromFile();
    // Writing back at once removes from the file the entries that the read has just dropped.
    SaveLocalInboxData(*state.localRewardList);
    return GetRewardList();
}

bool Inbox::PushLocalRewardToInbox(const std::shared_ptr<Reward>& newReward) {
    if (!newReward) {
        Logs::Log("{}Reward is null, so unabl to push", kPush);
        return false;
    }
    auto& local = PerRun<State>().localRewardList;
    // The file has to be loaded before the first push; otherwise the save below would replace its
    // rewards with the new one alone.
    if (!local) local = ReadLocalInboxDataFromFile();
    const auto isIdTaken = [&] { return std::ranges::count(*local, newReward->rewardId, &Reward::rewardId) > 0; };
    // Tests the id the caller's object already has, which catches the same reward pushed twice,
    // since its first push gave it the id found in the list.
    if (isIdTaken()) {
        Logs::Log("{}reward already exist", kPush);
        return false;
    }
    // Set before the tests below, because IsDeleted and IsExpired treat local rewards differently.
    newReward->isLocal = true;
    // The id is the local time in milliseconds, so two pushes in one millisecond would collide: if
    // 1700 is taken the reward gets 1701. An id with a deleted mark is passed over too, or the
    // next read of the file would drop the new reward.
    newReward->GenerateRewardId();
    while (isIdTaken() || newReward->IsDeleted()) ++newReward->rewardId;
    // Waits for the final id, because IsExpired stores its mark under that id.
    if (newReward->IsExpired()) {
        Logs::Log("{}reward already expired, reward: {}", kPush, newReward->ToJsonString());
        return false;
    }
    local->push_back(newReward);
    SaveLocalInboxData(*local);
    Logs::Log("{}Reward Push Success, reward: {}", kPush, newReward->ToJsonString());
    return true;
}

Inbox::Rewards Inbox::GetRewardList() {
    RewardList rewards = AllRewards();
    // Erases from the copy only, so GetReward can still find a reward that is collected or has not
    // started.
    std::erase_if(rewards, std::not_fn(&Reward::IsActive));
    PluginsCloudPref::DeleteExpiredInboxData();
    return rewards.empty() ? std::nullopt : Rewards(rewards);
}

void Inbox::GetRewardList(const std::function<void(const Rewards&)>& callback) {
    if (callback) callback(GetRewardList());
}

std::shared_ptr<Reward> Inbox::GetReward(std::int64_t rewardId) {
    const RewardList rewards = AllRewards();
    // Should both lists hold the same id, the server's reward is the one found.
    const auto found = std::ranges::find(rewards, rewardId, &Reward::rewardId);
    return found == rewards.end() ? nullptr : *found;
}

int Inbox::GetNewRewardCount() {
    return static_cast<int>(std::ranges::count_if(AllRewards(), &Reward::GetRewardNewStatus));
}

void Inbox::CollectAllRewards() {
    // The objects stay in their lists until a refresh, but GetRewardList leaves them out from now
    // on because they read as collected.
    for (const auto& reward : AllRewards()) reward->SetIsRewardCollected(true);
}

std::int64_t Inbox::GetCurrentTimeMills() {
    return PerRun<State>().serverTime.CurrentMilliSeconds();
}

void Inbox::DestroyRewardListImages() {
    // Releases only the textures held by the rewards; the image cache is not touched, so
    // GetRewardImage can still ask it for them.
    for (const auto& reward : AllRewards()) reward->DestroyTextures();
    Logs::Log("InbosSystem.DestroyRewardListImages->>Successfully Deleted Reward Images from Reward List");
}

void Inbox::DeleteLocalRewardData() {
    // Only the file goes; the local list in memory keeps its entries until the next refresh reads
    // again.
    const bool deleted = Util::DeleteFile(filePathLocalInbox());
    Logs::Log("InboxSystem.DeleteLocalRewardData->>Result: {}", ToText(deleted));
}

void Inbox::DeleteInboxPrefData() {
    VKPlayerPref::DeleteKeysIf(IsStateKey);
}

}  // namespace wick::plugins::inbox
