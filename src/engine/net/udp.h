#pragma once

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>

namespace wick::net {

/// Sends one datagram to the host's first IPv4 address and gives the reply. Blocks the calling thread, and throws
/// std::runtime_error when the name is unknown, nothing answers in time or a stop is requested.
std::string ExchangeDatagram(const std::string& host, std::uint16_t port, const std::string& datagram,
                             std::chrono::milliseconds timeout, std::stop_token stop = {});

}  // namespace wick::net
