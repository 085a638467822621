#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdint>
#include <mutex>
#include <optional>

#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/platform/clock.h"
#include "engine/platform/device_settings.h"

namespace wick::net {
namespace {

bool IsAnyInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        const bool hasAddress =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        found = hasAddress && (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(interfaces);
    return found;
}

// Analytics asks with every event, and a look at the interfaces is a system call, so an answer is kept for a second
// of device time: a network that goes is noticed within that second.
constexpr std::int64_t kInterfacesAnswerMillis = 1000;

struct InterfacesAnswer {
    std::mutex mutex;  // requests ask from worker threads
    std::optional<std::int64_t> askedAt;
    bool up = false;
};

bool WasAnyInterfaceUpLately() {
    InterfacesAnswer& answer = PerRun<InterfacesAnswer>();
    const std::lock_guard lock(answer.mutex);
    const std::int64_t now = Clock::UptimeMillis();
    if (!answer.askedAt || now < *answer.askedAt || now - *answer.askedAt >= kInterfacesAnswerMillis) {
        answer.up = IsAnyInterfaceUp();
        answer.askedAt = now;
    }
    return answer.up;
}

}  // namespace

bool IsReachable() {
    const std::optional<bool> setting = ParseBool(DeviceSettings::Get("reachable", "auto"));
    return setting ? *setting : WasAnyInterfaceUpLately();
}

bool IsPlaceholder(std::string_view addressOrHost) {
    return ToLower(HostOf(addressOrHost)).ends_with(".invalid");
}

std::string_view HostOf(std::string_view addressOrHost) {
    const auto scheme = addressOrHost.find("://");
    if (scheme != std::string_view::npos) addressOrHost.remove_prefix(scheme + 3);
    return addressOrHost.substr(0, addressOrHost.find_first_of(":/?#"));
}

}  // namespace wick::net
