#pragma once

#include <string_view>

namespace wick::net {

/// Whether an interface other than loopback is up, unless the device setting "reachable" says otherwise. No
/// connection is tried, and the interfaces are looked at no more than once a second. While it is false every request
/// fails at once.
bool IsReachable();

/// Names under ".invalid" never resolve (RFC 6761), so they are refused without asking a name server.
bool IsPlaceholder(std::string_view addressOrHost);
std::string_view HostOf(std::string_view addressOrHost);

}  // namespace wick::net
