/*
 * Keeps one component per run that answers with the internet time, and runs a monitor that tells
 * whether the internet is reachable. A single query runs on its own thread, while the repeated
 * passes belong to one VKInternetThread that is made on the first start and kept. Frames, pauses,
 * quitting and the game's static switches all end in the same start and stop pair, and a flag
 * decides whether a start has any effect. The configuration begins as defaults and is replaced
 * when the balancing data arrives.
 */
#include "plugins/network/vk_internet.h"

#include "plugins/network/time_sources.h"
#include "plugins/network/timer.h"
#include "plugins/network/vk_internet_config_data.h"
#include "plugins/network/vk_internet_thread.h"
#include "plugins/remote/game_balancing_plugin.h"

namespace wick::plugins {

// The defaults go in as soon as the component is added, so whoever gets the instance finds a
// configData that is not null.
VKInternet& VKInternet::Instance() {
    auto& instance = PerRun<Ref<VKInternet>>();
    if (!instance) {
        instance = Node::Create("VKInternetPlugin").Add<VKInternet>();
        instance->configData = VKInternetConfigData::GetDefaultData();
    }
    return *instance;
}

void VKInternet::OnCreate() {
    node().KeepAcrossScenes();
    GameBalancingPlugin::OnGameBalancingInitializeComplete().Add(this, &VKInternet::UpdateConfigData);
    GameBalancingPlugin::OnFileDownloadComplete().Add(this, [this](const std::string& name) {
        // The name need only contain the file name, so a full path matches too.
        if (Contains(name, VKInternetConfigData::fileName)) UpdateConfigData();
    });
}

void VKInternet::OnPause(bool paused) {
    if (paused) {
        StopInternetMonitoringThread();
    } else {
        // Has no effect unless the game has initialized monitoring, so coming back from a pause
        // does not start a monitor nobody asked for.
        StartInternetMonitoringThread();
    }
}

void VKInternet::GetCurrentTimeMillisFromServer(std::function<void(std::int64_t)> callback) {
    Logs::Log("VKInternet->>Fetching time from Internet Start");
    if (!Util::IsNetworkAvailable() || !configData->HasRealSource()) return callback(0);
    // The lambda holds its own pointer to the record, so UpdateConfigData can swap in a new one
    // while this pass still reads the old.
    Threads::Spawn([config = configData, callback = std::move(callback),
                    wait = std::make_shared<OutsideWait>()](const std::stop_token& stop) {
        const std::int64_t millis = GetCurrentMillis(*config, stop).millis;
        callback(millis);
        Logs::Log("VKInternet->>Fetching time from Internet End, currMillis: {}", millis);
    });
}

void VKInternet::UpdateConfigData() {
    const MaybeText text = GameBalancingPlugin::GetFileData(VKInternetConfigData::fileName);
    // Without text the present configuration stays. Text that does not parse is different: it
    // brings back the defaults, even over a good configuration loaded earlier.
    if (IsEmpty(text)) return;
    configData = VKInternetConfigData::Parse(*text);
    if (!configData) configData = VKInternetConfigData::GetDefaultData();
}

void VKInternet::InitializeInternetMonitoring() {
    // Set before the start below, which returns at once while the flag is false.
    isInternetMonitoringInitialized = true;
    if (IsInternetMonitoringInProgress()) Logs::Log("VKInternet->>CheckInternetConnection->>Thread is already running");
    StartInternetMonitoringThread();
}

void VKInternet::TerminateInternetMonitoring() {
    // Cleared before the stop, or the next OnUpdate would start the monitor again.
    isInternetMonitoringInitialized = false;
    StopInternetMonitoringThread();
}

void VKInternet::StartInternetMonitoringThread() {
    if (!isInternetMonitoringInitialized || IsInternetMonitoringInProgress()) return;
    VKTimer::Instance();  // made here, because making it is not for the monitor's thread
    // Later starts reuse this object, so the connection state it last found outlives a stop.
    if (!currentInternetCheckThread) currentInternetCheckThread = std::make_shared<VKInternetThread>(configData);
    currentInternetCheckThread->StartInternetMonitorThread();
}

void VKInternet::StopInternetMonitoringThread() {
    if (currentInternetCheckThread) currentInternetCheckThread->StopInternetMonitorThread();
}

bool VKInternet::IsInternetMonitoringInProgress() const {
    return currentInternetCheckThread && currentInternetCheckThread->IsThreadRunning();
}

bool VKInternet::IsInternetConnected() const {
    if (currentInternetCheckThread) return currentInternetCheckThread->IsInternetConnected();
    Logs::Log("VKInternet->>Internet monitoring is not initialized, please call initialize first");
    return true;
}

std::int64_t VKInternet::CurrentTimeMillis() {
    return VKTimer::Instance().CurrentMilliSeconds();
}

// The raw answer of the last pass, which stands still until the next one. It is 0 before the first
// monitor is made.
std::int64_t VKInternet::CurrentRealTimeMillis() const {
    return currentInternetCheckThread ? currentInternetCheckThread->CurrentMillis() : 0;
}

void VKInternetConnection::StartInternetMonitoring() {
    if (VKInternet::Instance().IsInternetMonitoringInProgress()) {
        Logs::Log("VKInternetConnection->>StartInternetMonitoring->>Already running");
        return;
    }
    Logs::Log("VKInternetConnection->>StartInternetMonitoring->>Starting");
    VKInternet::Instance().InitializeInternetMonitoring();
}

void VKInternetConnection::StopInternetMonitoring() {
    Logs::Log("VKInternetConnection->>StopInternetMonitoring");
    VKInternet::Instance().TerminateInternetMonitoring();
}

void VKInternetConnection::ResumeInternetMonitoring() {
    Logs::Log("VKInternetConnection->>ResumeInternetMonitoring");
    StartInternetMonitoring();
}

void VKInternetConnection::PauseInternetMonitoring() {
    Logs::Log("VKInternetConnection->>PauseInternetMonitoring");
    VKInternet::Instance().StopInternetMonitoringThread();
}

bool VKInternetConnection::IsInternetConnected() {
    // Without a device network the answer is false at once, and the instance is not even created.
    return Util::IsNetworkAvailable() && VKInternet::Instance().IsInternetConnected();
}

}  // namespace wick::plugins
