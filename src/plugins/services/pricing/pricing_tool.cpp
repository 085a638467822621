#include "plugins/services/pricing/pricing_tool.h"

#include <mutex>

#include "plugins/cipher/crypto_util.h"
#include "plugins/network/download_limits.h"
#include "plugins/network/network_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/root/vk_main_thread_helper.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins::pricing {
namespace {

constexpr const char* kVersionKey = "VK_PRICING_DATA_VERSION";
constexpr const char* kNoVersion = "0.0.0";
constexpr const char* kVersionLog = "PricingTool.GetServerPricingVersion()->>";
constexpr const char* kItemsLog = "PricingTool.GetPricingItems()->>";
constexpr float kWaitLimitSeconds = 10;
constexpr float kPollSeconds = 0.3f;

struct State {
    MaybeText serverPricingVersion;  // main thread
    std::mutex listLock, fileLock;
    PriceList finalPricingItems;
};

// A request, which may end after its routine has given up. The list is set before the flag.
struct Pending {
    PriceList list;
    std::atomic<bool> isComplete = false;
};

// All that the last worker needs, gathered on the main thread.
struct Refresh {
    PriceList fromServer;
    MaybeText serverVersion, defaultPricingData;
    std::string pathUpdatedPricingData;
    Stopwatch stopwatch;
    PricingTool::OnPriceList finalCallback;
};

std::string SavedVersion() {
    return VKPlayerPref::GetString(kVersionKey, kNoVersion);
}

MaybeText ReadPackedList() {
    constexpr const char* kNames[] = {"", "android", "ios", "amazon", "tvos", "tizen"};
    return Util::ReadFileFromResourceFolder(std::string("VarnockGamesData/pricing_tool_data/pricing_data_") +
                                            kNames[ToInt(DeviceInfoManager::GetPlatform())]);
}

void Spawn(std::function<void()> work) {
    Threads::Spawn([work = std::move(work), wait = std::make_shared<OutsideWait>()](const auto& /*stop*/) { work(); });
}

void Dump(const std::string& name, const std::string& text) {
    if (Logs::DebugLogEnabled()) {
        VKMainThreadHelper::ExecuteActionOnMainThread([=] { Logs::SaveServerResponse(name, text); });
    }
}

void Post(const char* path, const char* action, const char* logPrefix, std::function<void(const MaybeText&)> onReply) {
    const ProjectManager& project = ProjectManager::Current();
    const std::string body = Json::Serialize({
        {"Action", action},
        {"GameId", project.GameId()},
        {"UniqueIdentifier", DeviceInfoManager::GetDeviceUniqueIdentifier().value_or("")},
        {"GameVersion", SavedVersion()},  // the list's version, not the application's
    });
    NetworkUtil::WebRequest_Post(
        project.pricingToolUrl + path, body, NetworkUtil::kDefaultTimeoutInSec,
        [onReply = std::move(onReply)](const MaybeText& reply, const auto& /*header*/) { onReply(reply); }, logPrefix);
}

Routine WaitFor(std::shared_ptr<Pending> request, const char* logPrefix) {
    float remaining = kWaitLimitSeconds;
    while (!request->isComplete && remaining >= 0) {
        remaining -= kPollSeconds;
        co_await RealSeconds(kPollSeconds);
    }
    if (!request->isComplete) Logs::Log("{}Timeout Occur: {}", logPrefix, remaining);
}

void TakeVersionReply(const MaybeText& reply) {
    if (IsEmpty(reply)) {
        Logs::Log("{}Server Response is Null or Garbage: {}", kVersionLog, reply.value_or("Null"));
        return;
    }
    const MaybeText json = CryptoUtil::DecryptData(reply);
    const auto map = JsonHelper::DeserializeMap(json).value_or(JsonValue());
    if (const MaybeText version = Util::GetValueFromDictonary(map, "Version")) {
        PerRun<State>().serverPricingVersion = version;
    } else {
        Logs::Log("{}VersionData dict is null, dictData: {}", kVersionLog, json.value_or("Null"));
    }
}

// Some servers send the object inside a JSON string.
std::optional<JsonValue> Unwrap(const std::string& text) {
    if (auto bare = JsonHelper::DeserializeMap(text)) return bare;
    std::string inner = ReplaceAll(text, "\\\"", "\"");
    inner.erase(inner.find_last_not_of('"') + 1).erase(0, inner.find_first_not_of('"'));
    return JsonHelper::DeserializeMap(inner);
}

bool SaveServerPricingDataToStorage(const ItemCollection& list, const std::string& path) {
    JsonValue json;
    for (const auto& [name, item] : list.items) json.Set(name, item.ToStoredJson());
    const MaybeText envelope = CryptoUtil::EncryptData(json.Dump());
    const std::scoped_lock oneWriter(PerRun<State>().fileLock);
    const bool saved = envelope && Util::WriteFile(path, *envelope, false);
    Logs::Log("PricingTool.SaveServerPricingDataToStorage()->>File Saved Result: {}", ToText(saved));
    return saved;
}

PriceList GetLocalItemCollection(const Refresh& refresh) {
    constexpr const char* kLog = "PricingTool.GetLocalItemCollection()->>";
    Logs::Log("{}Reading updated saved Pricing Data from Local", kLog);
    const MaybeText json = CryptoUtil::DecryptDataFromFile(refresh.pathUpdatedPricingData, kLog, kLargestAnswerBytes);
    if (json) Dump("Pricing_Updated_Local_Data", *json);
    if (auto items = JsonHelper::DeserializeObject<OrderedMap<Item>>(json)) {
        return std::make_shared<ItemCollection>(*std::move(items));
    }
    Logs::Log("{}Unable to read local updated pricing Data, reading default pricing data", kLog);
    return PricingTool::ParseServerResponse(refresh.defaultPricingData, "Default_Pricing_Data");
}

void Finish(const Refresh& refresh) {
    const PriceList list = refresh.fromServer ? refresh.fromServer : GetLocalItemCollection(refresh);
    const bool isNew = refresh.fromServer && !list->items.empty();
    if (isNew && SaveServerPricingDataToStorage(*list, refresh.pathUpdatedPricingData) && refresh.serverVersion) {
        VKMainThreadHelper::ExecuteActionOnMainThread(
            [version = refresh.serverVersion] { VKPlayerPref::SetString(kVersionKey, version); });
    }
    {
        const std::scoped_lock guard(PerRun<State>().listLock);
        PerRun<State>().finalPricingItems = list;
    }
    Logs::Log("PricingTool.RefreshPricingData()->>Total Time Taken: {}", refresh.stopwatch.ElapsedSeconds());
    CallBack(refresh.finalCallback, std::string(kVersionLog) + "callback to RefreshPricingData is null", list);
}

Routine RunRefresh(Refresh refresh) {
    const auto version = std::make_shared<Pending>();
    Post("getVersion", "GetVersion", kVersionLog, [version](const MaybeText& reply) {
        TakeVersionReply(reply);
        version->isComplete = true;
    });
    co_await WaitFor(version, kVersionLog);
    refresh.serverVersion = PerRun<State>().serverPricingVersion;
    Logs::Log("PricingTool.RefreshPricingData()->>ServerVersion: {}, LocalPricingVersion: {}",
              refresh.serverVersion.value_or(""), SavedVersion());

    if (refresh.serverVersion != SavedVersion()) {
        const auto items = std::make_shared<Pending>();
        Post("getItemData", "GetAllItems", kItemsLog, [items](const MaybeText& reply) {
            Spawn([items, reply] {
                if (IsEmpty(reply)) Logs::Log("{}server response is null", kItemsLog);
                items->list = PricingTool::ParseServerResponse(reply, "Server_Pricing_Data");
                items->isComplete = true;
            });
        });
        co_await WaitFor(items, kItemsLog);
        if (items->isComplete) refresh.fromServer = items->list;
    }
    refresh.defaultPricingData = ReadPackedList();
    Spawn([refresh] { Finish(refresh); });
}

}  // namespace

void PricingTool::Initialize(OnPriceList callback) {
    RefreshPricingData([callback = std::move(callback)](const PriceList& list) {
        if (callback) VKMainThreadHelper::ExecuteActionOnMainThread([=] { callback(list); });
    });
}

void PricingTool::RefreshPricingData(OnPriceList finalCallback) {
    VKHostManager::Run(RunRefresh({.pathUpdatedPricingData = Util::CombinePersistancePath("item_data.bin"),
                                   .finalCallback = std::move(finalCallback)}));
}

PriceList PricingTool::GetItems() {
    Logs::Log("PricingTool.GetItems()->>Called");
    const std::scoped_lock guard(PerRun<State>().listLock);
    return PerRun<State>().finalPricingItems;
}

void PricingTool::ResetPricingData() {
    VKPlayerPref::SetString(kVersionKey, kNoVersion);
}

PriceList PricingTool::ParseServerResponse(const MaybeText& reply, const std::string& debugName) {
    const Stopwatch stopwatch;
    const MaybeText text = CryptoUtil::DecryptData(reply);
    if (!text) return nullptr;
    Dump(debugName, *text);
    const JsonValue records = Unwrap(*text).value_or(JsonValue())["Items"];
    const auto items = JsonHelper::DeserializeObject<std::vector<Item>>(records.Dump());
    if (!items || std::ranges::any_of(*items, [](const Item& item) { return !item.ItemName; })) {
        Logs::Log("PricingTool.ParsePricingData()->>distinctDict is null");
        return nullptr;
    }
    auto list = std::make_shared<ItemCollection>();
    std::set<std::string> names;
    for (const Item& item : *items) {
        if (names.insert(*item.ItemName).second) list->items.emplace_back(*item.ItemName, item);
    }
    Logs::Log("PricingTool.ParsePricingData()->>TimeTaken: {}", stopwatch.ElapsedSeconds());
    return list;
}

}  // namespace wick::plugins::pricing
