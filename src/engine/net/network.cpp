#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <mutex>
#include <optional>

#include "engine/base/per_run.h"
#include "engine/base/text.h"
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

// Analytics asks with every event and the adverts after every frame, and a look at the interfaces is a system call, so
// an answer is kept for a second: a network that goes is noticed within that second. A second of true time, since the
// interfaces are the machine's: a run on a virtual clock that plays a thousand times as fast would otherwise ask a
// thousand times as often.
constexpr std::chrono::milliseconds kInterfacesAnswerTime{1000};

struct InterfacesAnswer {
    std::mutex mutex;  // requests ask from worker threads
    std::optional<std::chrono::steady_clock::time_point> askedAt;
    bool up = false;
};

bool WasAnyInterfaceUpLately() {
    InterfacesAnswer& answer = PerRun<InterfacesAnswer>();
    const std::lock_guard lock(answer.mutex);
    const auto now = std::chrono::steady_clock::now();
    if (!answer.askedAt || now - *answer.askedAt >= kInterfacesAnswerTime) {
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
