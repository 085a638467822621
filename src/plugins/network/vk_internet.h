#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace wick::plugins {

class VKInternetConfigData;
class VKInternetThread;

/// Owns the time sources' configuration and the internet monitor, on the node "VKInternetPlugin".
class VKInternet final : public Component {
public:
    static VKInternet& Instance();

    /// One pass on a thread of its own, which makes the call. With nobody to ask, the call is made at once, with 0.
    void GetCurrentTimeMillisFromServer(std::function<void(std::int64_t)> callback);
    /// A monitor that exists keeps the configuration that it was made with.
    void UpdateConfigData();

    /// Between these two, every frame restarts a monitor that has stopped.
    void InitializeInternetMonitoring();
    void TerminateInternetMonitoring();
    void StartInternetMonitoringThread();
    void StopInternetMonitoringThread();
    bool IsInternetMonitoringInProgress() const;

    /// True until a monitor has found otherwise.
    bool IsInternetConnected() const;
    static std::int64_t CurrentTimeMillis();
    std::int64_t CurrentRealTimeMillis() const;

private:
    void OnCreate() override;
    void OnUpdate() override { StartInternetMonitoringThread(); }
    void OnPause(bool paused) override;
    void OnQuit() override { StopInternetMonitoringThread(); }
    void OnDestroy() override { StopInternetMonitoringThread(); }

    bool isInternetMonitoringInitialized = false;
    std::shared_ptr<VKInternetThread> currentInternetCheckThread;
    std::shared_ptr<VKInternetConfigData> configData;
};

/// A game's switches for the monitor.
class VKInternetConnection {
public:
    static void StartInternetMonitoring();
    static void StopInternetMonitoring();
    static void ResumeInternetMonitoring();
    static void PauseInternetMonitoring();
    static bool IsInternetConnected();
};

}  // namespace wick::plugins
