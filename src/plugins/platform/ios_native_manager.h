#pragma once

#include <memory>
#include <string>

namespace wick::plugins {

/// The iOS counterpart of the Java bridge. Without an installed implementation it does nothing and answers "".
class IOSNativeManager {
public:
    virtual ~IOSNativeManager() = default;
    static void SetInstance(std::unique_ptr<IOSNativeManager> implementation);

    static std::string _GetPersistentDataPath();
    static void _PrintNativeLog(const std::string& message);
    static void _SetVKPluginsLoggerState(bool value);

protected:
    virtual std::string GetPersistentDataPath() = 0;
    virtual void PrintNativeLog(const std::string& /*message*/) {}
    virtual void SetVKPluginsLoggerState(bool /*value*/) {}
};

/// The answers of a build that has no iOS side.
class VKIOSNativeManager final : public IOSNativeManager {
public:
    static void Initialize() { SetInstance(std::make_unique<VKIOSNativeManager>()); }

    static bool IsIDFATrackingAllowed() { return true; }
    static bool CanAskIDFATrackingPermission() { return false; }
    static bool IsReplayKitAvailable() { return false; }
    static bool IsPermissionRestricted(const std::string& /*permission*/) { return true; }
    static bool IsAppleSignInAvailable() { return false; }

private:
    std::string GetPersistentDataPath() override;
};

}  // namespace wick::plugins
