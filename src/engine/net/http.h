#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <stop_token>
#include <string>

#include "engine/net/transfer_limits.h"

namespace wick::net {

enum class Method { Get, Post, Head };

/// Names keep the letter case in which they were sent: some services are read by exact name.
using Headers = std::map<std::string, std::string>;

struct Request {
    Method method = Method::Get;
    std::string url;
    std::string body;
    Headers headers;
    std::chrono::milliseconds timeout = kDefaultTimeout;  // for the whole exchange; 0 or less means the default
    bool allowLocalFile = false;  // "file:///" + path. Never set for an address that came from outside.
    std::size_t largestBody = kDefaultLargestBody;  // bytes; a longer answer fails, and what came of it is dropped
    /// Bulk media, such as pictures: it takes a turn only when no other request waits, and such requests hold at most
    /// `kBackgroundAtOnce` of the pool's connections, so that however many stall, the game's own requests go on.
    bool background = false;
};

struct Response {
    std::int64_t status = 0;  // 0 when nothing answered
    Headers headers;
    std::string body;
    std::string error;      // not empty after any failure, a status of 400 or above included
    bool tooLarge = false;  // longer than the request's bound, by its stated length or as it came

    bool Failed() const { return !error.empty(); }
};

/// Blocks the calling thread until the answer, the time-out or a stop request. Certificates are always checked. It
/// waits its turn in the run's pool of transfers, as a `Transfer` does.
Response Perform(const Request& request, std::stop_token stop = {});

/// A request in flight, polled from the main thread. Destroying it abandons the request. All transfers of a run share
/// one pool: `kTransfersAtOnce` hold a connection, and the rest wait in order, background ones behind the others.
class Transfer {
public:
    explicit Transfer(Request request);
    Transfer(Transfer&&) noexcept;
    Transfer& operator=(Transfer&&) noexcept;
    ~Transfer();

    bool IsDone() const;
    const Response& Result() const;  // only once IsDone()
    Response TakeResult();           // only once IsDone(); spares copying a large body

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Percent-encodes everything that could end a path segment.
std::string EscapeSegment(const std::string& text);

}  // namespace wick::net
