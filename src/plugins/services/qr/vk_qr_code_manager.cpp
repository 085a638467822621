/*
 * Checks a code with a web service and later acknowledges its use, both through enciphered
 * requests. Each public call builds its JSON payload at once, then starts a coroutine that
 * enciphers it with the QR key pair, sends it through the shared Post helper and deciphers the
 * reply. The outcome goes to the caller's callback if one was given. Nothing is kept between
 * calls, so a check and its acknowledgement are linked only by the code the caller passes in.
 */
#include "plugins/services/qr/vk_qr_code_manager.h"

#include "plugins/cipher/crypto_util.h"
#include "plugins/network/network_util.h"
#include "plugins/network/vk_country_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/root/plugins_manager.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins {
namespace {

using ServerResponse = VKQRCodeManager::ServerResponse;

// Both paths are appended to the configured domain without a separator, so that setting has to end
// with its own slash.
constexpr const char* kCheckPath = "qr";
constexpr const char* kAcknowledgementPath = "qrConfirmation";

// Fails without a request when there is no cipher text to send.
Routine Post(std::string path, MaybeText data, net::Response& reply) {
    // Set before the test so that the early return leaves the caller a failed reply with a reason
    // in it.
    reply.error = "The request could not be enciphered";
    if (!data) co_return;
    const net::Request request = JsonPostRequest(ProjectManager::Current().qrCodeUrlDomain + path,
                                                 Json::Serialize({{"data", *data}, {"type", "qr"}}));
    // The path only picks the wording of the log line; the request is the same for both.
    if (path == kCheckPath) {
        Logs::Log("VKQRCodeManager.CheckFromServer()->>Url: {}, DataToSend: {}", request.url, request.body);
    } else {
        Logs::Log("VKQRCodeManager.SendAckToServer()->>URL: {}Data To Send: {}", request.url, request.body);
    }
    co_await Fetch(request, reply);
}

// The payload and the callback are taken by value, because the coroutine can outlive the call that
// started it and needs them in its own frame.
Routine CheckFromServer(std::string payload, VKQRCodeManager::OnQRCodeCheckComplete callback) {
    constexpr const char* kLog = "VKQRCodeManager.CheckFromServer()->>";
    net::Response reply;
    co_await Post(kCheckPath, CryptoUtil::EncryptData(payload, CryptoUtil::QrPair()), reply);
    // Starts as a present but empty response, which is what a failed request passes on. Only a
    // reply that arrived replaces it, and that may turn it into no response at all.
    std::optional<ServerResponse> response = ServerResponse();
    if (reply.Failed()) {
        Logs::Log("{}Error in server Connection, Error: {}", kLog, reply.error);
    } else {
        Logs::Log("Response received: {}", reply.body);
        const MaybeText json = CryptoUtil::DecryptData(reply.body, CryptoUtil::QrPair());
        Logs::Log("{}DecryptedText: {}", kLog, json.value_or(""));
        response = JsonHelper::DeserializeObject<ServerResponse>(json);
    }
    if (callback) callback(response);
}

Routine Acknowledge(std::string payload, VKQRCodeManager::OnQRCodeAckComplete callback) {
    constexpr const char* kLog = "VKQRCodeManager.SendAckToServer()->>";
    MaybeText data = CryptoUtil::EncryptData(payload, CryptoUtil::QrPair());
    // Dump adds quotes, and the serializing in Post then escapes them: abc becomes "abc" here and
    // "\"abc\"" in the body. Missing cipher text skips this step, so Post still sees that there is
    // nothing to send.
    if (data) data = JsonValue(*data).Dump();  // the service expects this one quoted twice
    net::Response reply;
    co_await Post(kAcknowledgementPath, data, reply);
    if (reply.Failed()) {
        Logs::Log("{}Error in sending Ack: {}", kLog, reply.error);
    } else {
        Logs::Log("{}Ack Send: {}", kLog, CryptoUtil::DecryptData(reply.body, CryptoUtil::QrPair()).value_or(""));
    }
    if (callback) callback(!reply.Failed());
}

}  // namespace

void VKQRCodeManager::CheckCodeWithServer(const std::string& code, OnQRCodeCheckComplete callback) {
    // An identifier or build version the device cannot give is sent as empty text, so it does not
    // stop the check.
    const std::string payload = Json::Serialize({
        {"code", code},
        {"uniqueId", DeviceInfoManager::GetDeviceUniqueIdentifier().value_or("")},
        {"buildVersion", DeviceInfoManager::GetBuildVersion().value_or("")},
        {"gameId", ProjectManager::Current().GameId()},
    });
    VKHostManager::Run(CheckFromServer(payload, std::move(callback)));
}

void VKQRCodeManager::SendAckToServer(const std::string& code, const std::string& email, OnQRCodeAckComplete callback) {
    VKHostManager::Run(Acknowledge(GetDataToSendWithAck(code, email), std::move(callback)));
}

std::string VKQRCodeManager::GetDataToSendWithAck(const std::string& code, const std::string& email) {
    return Json::Serialize({
        {"gameId", PluginsManager::gameId()},
        {"qrCodeId", code},
        {"country", VKCountryUtil::GetCountryCode()},
        {"version", DeviceInfoManager::GetBuildVersion().value_or("")},
        {"uniqueId", DeviceInfoManager::GetDeviceUniqueIdentifier().value_or("")},
        {"email", email},
    });
}

}  // namespace wick::plugins
