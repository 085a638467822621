#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

#include "engine/net/http.h"

// Asking servers for the time. All of this blocks, so it belongs on a worker thread.
namespace wick::plugins {

class VKInternetConfigData;

struct TimeAnswer {
    std::int64_t millis = 0;  // UTC; 0 or less when the source gave no time
    std::int64_t statusCode = 404;
};

/// One pass: asks the sources in order until one gives a time, pausing a second after each that does not.
TimeAnswer GetCurrentMillis(VKInternetConfigData& config, const std::stop_token& stop);
TimeAnswer GetMillisFromHTTPServer(const std::string& server, int timeoutInMillis, const std::stop_token& stop);
/// On port 123, unless the device setting `ntpPort` names another.
TimeAnswer GetMillisFromNTPServer(const std::string& server, const std::stop_token& stop);

std::int64_t GetDateFromHTTPresponseHeader(const net::Headers& headers);
std::int64_t GetTimeFromNTPServerResponse(std::string ntpData);

}  // namespace wick::plugins
