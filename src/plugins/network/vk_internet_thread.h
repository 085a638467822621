#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>

namespace wick::plugins {

class VKInternetConfigData;

/// The internet monitor: a thread that asks for the time again and again, less often while that succeeds, and feeds
/// the library's clock. Start, stop and ask it on the main thread.
class VKInternetThread : public std::enable_shared_from_this<VKInternetThread> {
public:
    explicit VKInternetThread(std::shared_ptr<VKInternetConfigData> configData) : configData(std::move(configData)) {}

    void StartInternetMonitorThread();
    /// Interrupts the loop, without waiting for it.
    void StopInternetMonitorThread();
    bool IsThreadRunning() const { return currentLoop.stop_possible() && !currentLoop.stop_requested(); }

    /// The last pass's time: 0 or less when it gave none, and -1 after a stop.
    std::int64_t CurrentMillis() const { return currentMillis; }
    bool IsInternetConnected() const { return isInternetConnected; }

private:
    void Monitor(const std::stop_token& stop);

    std::shared_ptr<VKInternetConfigData> configData;
    std::stop_source currentLoop{std::nostopstate};
    std::mutex oneLoopAtATime;
    std::atomic<std::int64_t> currentMillis = 0;
    std::atomic<bool> isInternetConnected = true;
};

}  // namespace wick::plugins
