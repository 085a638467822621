#pragma once

#include <string>

#include "engine/scene/component.h"

namespace wick::plugins {

/// Owns the native library: starts it, and tells it of pauses, events and the user. Nothing reaches it in the editor.
class VKPluginsCPPManager final : public Component {
public:
    static void Initialize();
    /// Needs the remote variables, so it comes later than Initialize.
    static void InitializeVKAnalytics();
    static void SetCustomHeadersForVKA();

    static void SetDebugFlag(bool value);
    static void SetContextForJavaPlugin();
    static void SetPBUserId(const std::string& pbUserId);
    static void SetSavedPBUserIdToNative();
    static void SendVKAEvent(const std::string& eventName, const std::string& subEventName,
                             const std::string& currencyName, const std::string& currencyValue,
                             const std::string& accountBalance);

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace wick::plugins
