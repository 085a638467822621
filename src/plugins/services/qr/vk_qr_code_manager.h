#pragma once

#include <functional>

#include "plugins/util/util.h"

namespace wick::plugins {

/// The client of the QR reward service, which has a key pair of its own.
class VKQRCodeManager {
public:
    struct ServerResponse {
        std::string status, developerData, errorCode, errorMessage, qrCodeId;

        RECORD_FIELDS(status, developerData, errorCode, errorMessage, qrCodeId)
    };

    /// An empty response when the service was not reached, and none when its reply could not be read.
    using OnQRCodeCheckComplete = std::function<void(const std::optional<ServerResponse>&)>;
    /// Any reply without an error counts as delivered.
    using OnQRCodeAckComplete = std::function<void(bool delivered)>;

    static void CheckCodeWithServer(const std::string& code, OnQRCodeCheckComplete callback);
    /// Tells the service that the code has been used.
    static void SendAckToServer(const std::string& code, const std::string& email, OnQRCodeAckComplete callback);
    static std::string GetDataToSendWithAck(const std::string& code, const std::string& email);
};

}  // namespace wick::plugins
