#pragma once

#include "plugins/root/plugins_manager.h"

namespace wick::plugins {

/// The root of the plug-in library, on the node "VKPluginManager", which lives for the whole run.
class VKPluginsManager final : public PluginsManager {
public:
    /// Starts the whole library, in its fixed order, before it returns. A second call only gives the root.
    static Ref<VKPluginsManager> Initialize();
    /// Called again whenever a permission may have made the tester's file readable.
    static void InitializeUtilClasses();

    /// None before start-up.
    static Ref<VKPluginsManager> Instance() { return instance().As<VKPluginsManager>(); }
    /// Starts the library when it has to.
    static Ref<VKPluginsManager> GetVKPluginManager() { return Instance() ? Instance() : Initialize(); }
    static Node& AddVarnockGamesPluginManager();
    static constexpr Plateform GetPlateform() { return Plateform::Android; }

    /// Bytes. A tester's file holds a few flags and a dozen addresses, well under a kilobyte.
    static constexpr std::size_t kLargestTestersFile = std::size_t{16} << 10;
    /// A tester's file, from external storage, or else from beside the application's data. One larger than
    /// kLargestTestersFile is ignored, and said so once a run. Main thread.
    static MaybeText ReadFromExternalStorage(const std::string& fileName);

    static void RegisterVKPushNotification();
    static void InitializeVKAnalytics();
    static void SendAnalyticsEvent(const std::string& eventName, const std::string& subEventName,
                                   const std::string& currencyName = "", const std::string& currencyValue = "",
                                   const std::string& accountBalance = "");
    static void SetPBUserId(const std::string& id);

private:
    void OnCreate() override;
    void InitializeAllVKPlugins();
};

}  // namespace wick::plugins
