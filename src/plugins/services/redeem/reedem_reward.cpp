/*
 * Redeems a reward code and tells the server once that has worked. Redeem looks at the stored
 * record first and asks the server only when the code is not known to be claimed and there is a
 * network. CheckWithServer and ParseServerResponse write the outcome into a ReedemRewardData,
 * which saves it in the preferences under the code. Acknowledge then runs as a separate routine on
 * its own copy, while the delegate gets the original, so the two share only what is stored.
 */
#include "plugins/services/redeem/reedem_reward.h"

#include "plugins/cipher/crypto_util.h"
#include "plugins/network/network_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/root/plugins_manager.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins::redeem {
namespace {

// Field names on the wire: the first four are sent, the other four are read from the reply.
constexpr const char* KEY_JSON_UNIQUE_ID = "uniqueId";
constexpr const char* KEY_JSON_GAME_ID = "gameId";
constexpr const char* KEY_JSON_REDEEM_ID = "redeemId";
constexpr const char* KEY_JSON_REQUEST_TYPE = "requestType";
constexpr const char* KEY_JSON_STATUS = "status";
constexpr const char* KEY_JSON_DEVELOPER_DATA = "developerData";
constexpr const char* KEY_JSON_ERROR_CODE = "code";
constexpr const char* KEY_JSON_ERROR_MSG = "message";

// Read, and logged, when a run first redeems a code.
struct Endpoint {
    std::string url = DeviceSettings::Get("redeemHost", "https://api.wickmere.invalid") + "/vkgamesapi/redeemReward";

    Endpoint() { Logs::Log("Url for Reedem reward API: {}", url); }
};

// A code is as good as money, so it never reaches the log.
void LogMasked(const std::string& line, const ReedemRewardData& result) {
    // Masks the code wherever its text occurs in the line, so a code of 42 also hides a 42 inside
    // another field. An empty code leaves nothing to mask and is not used as a search text.
    Logs::Log(result.Id().empty() ? line : ReplaceAll(line, result.Id(), "***"));
}

net::Request RequestAbout(const ReedemRewardData& result, bool isAcknowledgement) {
    OrderedMap<std::string> body = {
        {KEY_JSON_UNIQUE_ID, DeviceInfoManager::GetDeviceUniqueIdentifier().value_or("")},
        {KEY_JSON_GAME_ID, PluginsManager::gameId()},
        {KEY_JSON_REDEEM_ID, result.Id()},
    };
    // Both requests go to the same URL, and this field is the only difference between them: an
    // acknowledgement is the one without it.
    if (!isAcknowledgement) body.emplace_back(KEY_JSON_REQUEST_TYPE, "reedemReward");
    LogMasked("Data To Send: " + Json::Serialize(body), result);
    return JsonPostRequest(PerRun<Endpoint>().url, Json::Serialize(body));
}

Routine Acknowledge(ReedemRewardData result) {
    Logs::Log("Call Ack Sending to Server");
    // When this returns for want of a network, the stored flag stays unset, so a later success
    // with the same code tries again.
    if (result.IsError() || result.DidSendAckToServer() || !Util::IsNetworkAvailable()) {
        Logs::Log("No ack to Server, Ack Already Send or ID Have Error");
        co_return;
    }
    Logs::Log("Start Ack Sending to Server");
    net::Response reply;
    co_await Fetch(RequestAbout(result, true), reply);
    Logs::Log("Ack Response from Server: {}", BodyOf(reply).value_or(reply.error));
    // Saved under the code, so the flag outlives this copy of the record and is seen by other
    // records of the same code.
    result.SetDidSendAckToServer(JsonHelper::IsStatusOk(CryptoUtil::DecryptData(BodyOf(reply))));
}

// The reference stays valid across the awaits because Redeem holds the record in its own frame and
// waits for this routine.
Routine CheckWithServer(ReedemRewardData& result) {
    Logs::Log("Start Checking Reedem Data from server");
    net::Response reply;
    co_await Fetch(RequestAbout(result, false), reply);
    // The game may have granted the same code while this request was on its way.
    result = ReedemRewardData(result.Id());
    // A claim stored in the meantime outranks the reply, which is then dropped unread.
    if (result.IsValidRewardExistInLocalStorage()) co_return;
    if (reply.Failed()) {
        Logs::Log("Error in Network Connection: {}", reply.error);
        result.Fail(Error::E000);
    } else {
        Logs::Log("Start parsing Serevr Data");
        ReedemReward::ParseServerResponse(reply.body, result);
    }
}

Routine Redeem(std::string id, ReedemReward::ReedemRewardDelegate delegateMethod) {
    ReedemRewardData result(id);
    if (result.IsValidRewardExistInLocalStorage()) {
        Logs::Log("Is Local reward valid true");
    } else if (Util::IsNetworkAvailable()) {
        co_await CheckWithServer(result);
    } else {
        result.Fail(Error::E000);
    }
    // Takes a copy of the record as it stands here, so the clearing below and whatever the
    // delegate does to its record do not change what is acknowledged.
    VKHostManager::Run(Acknowledge(result));
    // Clears the data in the record and in storage, so a reward the game has already collected is
    // not handed out with its contents again.
    if (result.IsCollected()) result.SetDeveloperData(std::nullopt);
    LogMasked("Returning Reward Result to Developer: " + result.ToDictonary().Dump(), result);
    if (delegateMethod) delegateMethod(result);
}

}  // namespace

// A reply that cannot be read leaves the result as it was.
void ReedemReward::ParseServerResponse(const std::string& reply, ReedemRewardData& result) {
    Logs::Log("ParseServerResponse->>Server response: {}", reply);
    const JsonValue json = JsonHelper::DeserializeMap(CryptoUtil::DecryptData(reply)).value_or(JsonValue());
    const std::string status = ToLower(Util::GetStringFromJson(json, KEY_JSON_STATUS));
    Logs::Log("ParseServerResponse->>Status : {}", status);
    if (status == "ok") result.Succeed(Util::GetStringFromJson(json, KEY_JSON_DEVELOPER_DATA));
    // Any other status, including the empty one of an unreadable reply, ends here too. The record
    // then still counts as an error, because its constructor marks it as one.
    if (status != "error") return;

    const std::string code = Util::GetStringFromJson(json, KEY_JSON_ERROR_CODE);
    const Error named = Util::ParseEnum<Error>(code);
    // A code that DescriptionOf does not know becomes E000, while E002, for example, is kept. An
    // empty code skips that test. An empty message makes Fail use the code's own description.
    result.Fail(code.empty() || DescriptionOf(named) ? named : Error::E000,
                Util::GetStringFromJson(json, KEY_JSON_ERROR_MSG));
}

void ReedemReward::Reedem(const std::string& id, ReedemRewardDelegate delegateMethod) {
    Logs::Log("Start calling Reedem Reward");
    VKHostManager::Run(Redeem(id, std::move(delegateMethod)));
}

}  // namespace wick::plugins::redeem
