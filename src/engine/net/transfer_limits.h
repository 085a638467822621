#pragma once

#include <chrono>
#include <cstddef>

/// The bounds of every transfer. What comes from a server is outside input: none of these may be raised by it.
namespace wick::net {

/// Transfers that hold a connection at once; the rest wait their turn in the order they were asked for. Each holds a
/// socket (and, while a name is looked up, a resolver thread and its pair of descriptors), so four keep the whole pool
/// within a dozen descriptors and five threads, however many pictures or files a server lists, and still let a start's
/// variables, required files, country and clock go out together.
inline constexpr int kTransfersAtOnce = 4;
/// Of those, the most that background requests (pictures) may hold, so that pictures whose server stalls never keep
/// the variables, data files, clock or country waiting for their stall time-out.
inline constexpr int kBackgroundAtOnce = 2;
static_assert(kBackgroundAtOnce < kTransfersAtOnce);

/// From the transfer's turn, not from when it was asked for: a long queue does not fail the transfers at its end.
inline constexpr std::chrono::milliseconds kDefaultTimeout = std::chrono::seconds(30);  // the whole exchange
inline constexpr std::chrono::milliseconds kConnectTimeout = std::chrono::seconds(10);  // name look-up and handshakes
/// A peer that sends less than this for this long, an answer's first byte included, has stalled.
inline constexpr long kStallBytesPerSecond = 1;
inline constexpr std::chrono::seconds kStallTime{15};

/// The default bound of an answer's body, in bytes. The largest served reply the game expects is a data file or a
/// picture, which have bounds of their own; the variables reply of a few thousand values is well under a megabyte.
inline constexpr std::size_t kDefaultLargestBody = std::size_t{16} << 20;

}  // namespace wick::net
