/*
 * Gets the UTC time from a list of web and NTP servers, tried one after the other.
 * GetCurrentMillis picks the way to ask by the address, and both ways reduce their reply to a
 * TimeAnswer, of which the loop tests only whether millis is above 0. A failed request is logged
 * and turned into the default answer, 0 with status 404, so that the next server gets its turn. A
 * pass moves the server index held in the config and resets it at the end.
 */
#include "plugins/network/time_sources.h"

#include "engine/net/udp.h"
#include "plugins/network/vk_internet_config_data.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

constexpr double kPauseAfterFailureSeconds = 1;

constexpr int kNtpPort = 123;
constexpr std::chrono::milliseconds kNtpTimeout{5000};
constexpr std::size_t kNtpPacketBytes = 48;
constexpr char kNtpClientVersion3 = 0x1B;
constexpr std::size_t kNtpTransmitStamp = 40;  // the offset of its seconds; the fraction follows
constexpr std::int64_t kMillisFrom1900To1970 = 2'208'988'800'000;

std::int64_t BigEndian32(const std::string& bytes, std::size_t offset) {
    std::int64_t value = 0;
    // The byte must be unsigned: 0xE9 in a signed char would be sign-extended and set all the
    // higher bits of the value.
    for (const unsigned char byte : bytes.substr(offset, 4)) value = value << 8 | byte;
    return value;
}

}  // namespace

TimeAnswer GetCurrentMillis(VKInternetConfigData& config, const std::stop_token& stop) {
    TimeAnswer answer;
    if (config.timeServersList.empty()) return answer;
    std::string server = config.GetFirstServer();
    do {
        answer = server.starts_with("http") ? GetMillisFromHTTPServer(server, config.timeoutInMillis, stop)
                                            : GetMillisFromNTPServer(server, stop);
        // The index moves on even after a success, hence the reset below. The pass ends at a time
        // above 0, at a Sleep that returns false, or when the next address equals the first.
        server = config.GetNextServer();
    } while (answer.millis <= 0 && Threads::Sleep(stop, kPauseAfterFailureSeconds) &&
             server != config.GetFirstServer());
    config.ResetServerIndex();
    return answer;
}

TimeAnswer GetMillisFromHTTPServer(const std::string& server, int timeoutInMillis, const std::stop_token& stop) {
    const Stopwatch stopwatch;
    const net::Response response = net::Perform({.method = net::Method::Head,
                                                 .url = server,
                                                 .headers = {{"Cache-Control", "no-cache, no-store"}},
                                                 .timeout = std::chrono::milliseconds(timeoutInMillis)},
                                                stop);
    if (response.Failed()) {
        Logs::Log("VKInternetThread->>RefreshTimeFromHTTPServer->>Exception: {}, server: {}", response.error, server);
        return {};
    }
    Logs::Log("VKInternetThread->>GetMillisFromHTTPServer->>Server: {0}, StatusCode: {1}, TimeTaken(Millis):{2}",
              server, response.status, stopwatch.ElapsedMillis());
    return {GetDateFromHTTPresponseHeader(response.headers), response.status};
}

TimeAnswer GetMillisFromNTPServer(const std::string& server, const std::stop_token& stop) {
    const Stopwatch stopwatch;
    std::string request(kNtpPacketBytes, '\0');
    request[0] = kNtpClientVersion3;
    try {
        const auto port = static_cast<std::uint16_t>(DeviceSettings::GetInt("ntpPort", kNtpPort));
        const std::string reply = net::ExchangeDatagram(server, port, request, kNtpTimeout, stop);
        Logs::Log("VKInternetThread->>GetMillisFromNTPServer->>Server: {0}, TimeTaken(Millis):{1}", server,
                  stopwatch.ElapsedMillis());
        const std::int64_t millis = GetTimeFromNTPServerResponse(reply);
        return {millis, millis > 0 ? 200 : 404};
    } catch (const std::exception& failure) {
        Logs::Log("VKInternetThread->>Exception: {}", failure.what());
        return {};
    }
}

std::int64_t GetDateFromHTTPresponseHeader(const net::Headers& headers) {
    for (const char* name : {"Date", "date", "DATE"}) {
        const auto date = headers.find(name);
        if (date != headers.end() && !date->second.empty()) return Util::GetMillisFromServerTime(date->second);
    }
    Logs::Log("VKInternetThread->>GetDateFromHTTPresponseHeader->>No date found in header");
    std::string listing;
    for (const auto& [name, value] : headers) listing += fmt::format("Key: {}, Value: {}, ", name, value);
    Logs::Log("VKInternetThread->>GetDateFromHTTPresponseHeader->>Headers: {}", listing);
    return 0;
}

std::int64_t GetTimeFromNTPServerResponse(std::string ntpData) {
    // Cut or zero-filled to 48 bytes, so that both reads below stay inside the text. A reply too
    // short to hold the stamp gives -2,208,988,800,000, which the caller turns into status 404.
    ntpData.resize(kNtpPacketBytes);
    const std::int64_t seconds = BigEndian32(ntpData, kNtpTransmitStamp);
    const std::int64_t fraction = BigEndian32(ntpData, kNtpTransmitStamp + 4);
    // The fraction counts units of 1/2^32 second: 0x80000000 * 1000 >> 32 is 500. With
    // 2,208,988,801 seconds the result is 2,208,988,801,500 - 2,208,988,800,000 = 1,500, a second
    // and a half into 1970.
    return seconds * 1000 + (fraction * 1000 >> 32) - kMillisFrom1900To1970;
}

}  // namespace wick::plugins
