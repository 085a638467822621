#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace wick::plugins {

/// The entry points of the native library "vkplugins", which batches and sends the analytics stream. Main thread.
class NativeLibrary {
public:
    virtual ~NativeLibrary() = default;

    static void Install(std::unique_ptr<NativeLibrary> library);
    /// Throws when the device has installed none.
    static NativeLibrary& Get();

    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnApplicationQuit() = 0;
    virtual void SetDebugFlag(bool flag) = 0;
    virtual void InitializePluginsManagerWithBlockedDevices(const std::string& projectJson,
                                                            const std::string& blockedDevices) = 0;
    void InitializePluginsManager(const std::string& projectJson) {
        InitializePluginsManagerWithBlockedDevices(projectJson, "[]");
    }
    /// May be called more than once, and after events have been sent.
    virtual void InitializeVKA(const std::string& gameId, const std::string& vkaCheckUrl,
                               const std::string& defaultUrlToSendVKA, const std::string& configDataForInit) = 0;
    virtual void SetCustomHeadersForVKA(const std::string& jsonArrayOfHeaders) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& subEvent, const std::string& currencyName,
                           const std::string& currencyValue, const std::string& accountBalance) = 0;
    virtual void SetPBUserId(const std::string& pbUserId) = 0;
    virtual std::int64_t GetMillisecondsSinceBoot() = 0;
};

}  // namespace wick::plugins
