/*
 * Takes the game's analytics events into a spool and posts them as JSON in batches. SendEvent only
 * journals and queues; Upload, run after each frame, first settles a finished transfer and then
 * may start the next batch. The events being sent stay at the front of the spool until the server
 * has accepted them, and beingSent counts them, so trimming and erasing must both respect that
 * prefix. The spool is reloaded from its file at construction, so events outlive a run.
 */
#include "device/analytics_library.h"

#include "device/java/java_classes.h"
#include "device/stored_json.h"
#include "engine/net/network.h"
#include "plugins/network/network_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/root/native_library.h"
#include "plugins/services/analytics/vk_firebase_manager.h"
#include "plugins/services/analytics/vka_vocabulary.h"
#include "plugins/util/json_helper.h"

namespace wick::device {
namespace {

using namespace plugins;

constexpr double kRetrySeconds = 60;
constexpr const char* kSpoolKey = "events";

class AnalyticsLibrary final : public NativeLibrary {
public:
    // The upload handler holds a bare this, so the library must live for as long as the phase can
    // call it.
    AnalyticsLibrary() {
        if (file[kSpoolKey].IsArray()) spool = file[kSpoolKey].AsArray();
        OnPhase(Phase::AfterFrame).Add([this] { Upload(); });
    }

private:
    static void Note(const std::string& entryPoint, JsonValue::Array arguments = {}) {
        Journal::Record("platform", {{"call", "vkplugins." + entryPoint}, {"arguments", std::move(arguments)}});
    }

    void OnPause() override { Suspend("_OnPause"); }
    void OnResume() override { Note("_OnResume"); }
    void OnApplicationQuit() override { Suspend("_OnApplicationQuit"); }
    void SetDebugFlag(bool flag) override { Note("_SetDebugFlag", {flag}); }
    std::int64_t GetMillisecondsSinceBoot() override { return Clock::UptimeMillis(); }

    // No desktop is on the list of blocked devices.
    void InitializePluginsManagerWithBlockedDevices(const std::string& /*projectJson*/,
                                                    const std::string& /*blockedDevices*/) override {
        Note("_InitializePluginsManagerWithBlockedDevices");
    }

    void InitializeVKA(const std::string& id, const std::string& vkaCheckUrl, const std::string& defaultUrlToSendVKA,
                       const std::string& configDataForInit) override {
        // Both sizes are at least 1. A batch size of 0 would make an empty spool due and post
        // empty batches, and a spool limit of 0 would drop each event as it came. The current
        // value is passed along as the fallback for the conversion.
        Note("_InitializeVKA", {id, vkaCheckUrl, defaultUrlToSendVKA, configDataForInit});
        const JsonValue config = JsonHelper::DeserializeMap(configDataForInit).value_or(JsonValue());
        const auto number = [&](const char* key, int current) {
            return std::max(Util::ConvertStringTo(Util::GetValueFromDictonary(config, key), current), 1);
        };
        gameId = id;
        batchSize = number(VKAKeys::BULK_VKA_EVENT_CAP, batchSize);
        spoolLimit = number(VKAKeys::OFFLINE_EVENT_LIMIT, spoolLimit);
        address = Util::GetStringFromJson(config, VKAKeys::URL_VKA, defaultUrlToSendVKA);
        // An empty address is what switches sending off: Upload then starts nothing, while
        // SendEvent still journals and spools.
        if (net::IsPlaceholder(address) || Util::JsonMemberIs(config, VKAKeys::ENABLED, "no")) address.clear();
    }

    // A list of objects, each from header names to their values.
    void SetCustomHeadersForVKA(const std::string& jsonArrayOfHeaders) override {
        // Asterisks take the place of the headers, so that their values stay out of the journal.
        // Calls add to the headers already held and do not clear them.
        Note("_SetCustomHeadersForVKA", {"***"});
        const auto maps = JsonHelper::DeserializeObject<std::vector<net::Headers>>(jsonArrayOfHeaders);
        for (net::Headers map : maps.value_or(std::vector<net::Headers>())) headers.merge(map);
    }

    void SetPBUserId(const std::string& pbUserId) override {
        Note("_SetPBUserId", {pbUserId});
        // Read when a batch is built, so events spooled earlier go out under the id that is set by
        // then.
        userId = pbUserId;
    }

    void SendEvent(const std::string& eventName, const std::string& subEvent, const std::string& currencyName,
                   const std::string& currencyValue, const std::string& accountBalance) override {
        Journal::Record("analytics", {{"stream", "vka"},
                                      {"name", eventName},
                                      {"subEvent", subEvent},
                                      {"currency", JsonValue::Array{currencyName, currencyValue, accountBalance}}});
        // Values stay text as the caller gave them. The network status is that of the moment of
        // the event, not of the upload. With a limit of 400 and 5 events on their way, the spool
        // may hold 405, and the next one pushes out the event at index 5.
        spool.emplace_back(JsonValue::Object{
            {VKAEventKeys::NAME, eventName},
            {VKAEventKeys::TIME_STAMP, Clock::UtcNow().millis},
            {VKAEventKeys::SUB_EVENT_NAME, subEvent},
            {VKAEventKeys::CURRENCY_TYPE, currencyName},
            {VKAEventKeys::CURRENCY_VALUE, currencyValue},
            {VKAEventKeys::ACCOUNT_BALANCE, accountBalance},
            {VKAEventKeys::NETWORK_STATUS, net::IsReachable() ? VKAEventKeys::ONLINE : VKAEventKeys::OFFLINE},
        });
        // The oldest go first, but never those that are on their way.
        while (std::ssize(spool) > spoolLimit + beingSent) spool.erase(spool.begin() + beingSent);
    }

    // Events of an unfinished transfer are still in the spool and are saved too. If the game ends
    // before the answer comes, the next run sends them again rather than losing them.
    void Suspend(const char* entryPoint) {
        Note(entryPoint);
        file.Set(kSpoolKey, spool);
    }

    void Upload() {
        // Finishing comes first, as it shortens the spool or moves notBefore, and the check below
        // must see both. It also frees the transfer, so a full spool can start its next batch in
        // the same frame.
        if (transfer && transfer->IsDone()) FinishBatch();
        const bool isDue = !address.empty() && std::ssize(spool) >= batchSize && Time::RealNow() >= notBefore;
        if (isDue && !transfer) StartBatch();
    }

    void StartBatch() {
        // Fixed here because InitializeVKA may change batchSize during the transfer, and
        // FinishBatch must erase exactly what was sent.
        beingSent = batchSize;
        const JsonValue body = JsonValue::Object{
            {InfoKeys::GAME_ID, gameId},
            {InfoKeys::GAME_VERSION, Application::Version()},
            {InfoKeys::DEVICE_UNIQUE_ID, ToJson(DeviceInfoManager::GetDeviceUniqueIdentifier())},
            {"UserID", userId},
            {"Events", JsonValue::Array(spool.begin(), spool.begin() + beingSent)},
        };
        net::Request request = JsonPostRequest(address, body.Dump());
        request.headers.insert(headers.begin(), headers.end());
        transfer.emplace(request);
    }

    void FinishBatch() {
        // A failed batch stays at the front of the spool, and the same events lead the next
        // attempt, at least 60 seconds later. A delivered one is erased and the file rewritten at
        // once, so that a restart does not send it again.
        if (transfer->Result().Failed()) {
            notBefore = Time::RealNow() + kRetrySeconds;
        } else {
            spool.erase(spool.begin(), spool.begin() + beingSent);
            file.Set(kSpoolKey, spool);
        }
        beingSent = 0;
        transfer.reset();
    }

    StoredJson file{"VKPluginsNativeFiles/analytics_spool.json"};
    JsonValue::Array spool;
    int batchSize = 5, spoolLimit = 400, beingSent = 0;  // events
    std::string address, gameId, userId;
    net::Headers headers;
    // Holds a value from StartBatch to FinishBatch, the same span in which beingSent is above
    // zero. There is never more than one.
    std::optional<net::Transfer> transfer;
    // On the clock of Time::RealNow, in seconds.
    double notBefore = 0;
};

}  // namespace

void InstallAnalytics() {
    NativeLibrary::Install(std::make_unique<AnalyticsLibrary>());
    // These events are journalled only and never enter the spool. Argument 2 is JSON text, parsed
    // so that the journal holds its structure.
    JavaClass(VKFirebaseManager::kJavaClass).Method("logFirebaseEvent", [](const JsonValue& event) {
        Journal::Record("analytics",
                        {{"stream", "sdk"}, {"name", event[1]}, {"parameters", JsonValue::Parse(event[2].AsString())}});
    });
}

}  // namespace wick::device
