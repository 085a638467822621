#pragma once

#include <string>

#include "engine/engine.h"
#include "plugins/remote/game_balancing_plugin.h"

namespace wick::plugins {

/// The base of the library's root: what the whole library shares, and the game's way to variables and data files.
class PluginsManager : public Component {
public:
    static constexpr const char* NAME_VK_PLUGINS_MANAGER = "VKPluginManager";
    static constexpr const char* FILE_NAME_VK_PLUGINS_CONFIG = "VKPluginsConfig.txt";

    /// True when the application leaves the foreground, false when it is back.
    static Event<bool>& OnApplicationPaused();
    static Ref<PluginsManager> instance();
    static bool hasInitilized();
    static bool isBuildVersionChanged();
    /// The id chosen at start-up.
    static const std::string& gameId();

    /// These two throw before start-up.
    static Node& GetVKPluginManager() { return GetManagerScript().node(); }
    static PluginsManager& GetManagerScript();

    /// None when there is no such variable, or the variables have not been loaded.
    static MaybeText GetVariableValue(const std::string& variableName);
    template <class T>
    static T GetVariableValue(const std::string& variableName) {
        return GameBalancingPlugin::GetVariableValue<T>(variableName, T{});
    }
    /// The downloaded copy of a data file, or else the packed one. The name needs its extension.
    static MaybeText GetFileData(const std::string& fileName, bool isLocalFileEncrypted = false);
    static MaybeText GetFileData_Bytes(const std::string& fileName, bool isLocalFileEncrypted = false);

    static void GetNewsFeedList(GameBalancingPlugin::OnNewsFeedDownload callback, bool shouldLoadImagesInMemory);
    static void DestroyNewsFeedListImages();
    static void DestroyRewardListImages();

    static std::string GetVKPluginsDataFolderPath();
    static std::string GetFolderPathForDatabase() { return GetVKPluginsDataFolderPath() + "/VK_Database/"; }

    static void InitializeUtilClasses();
    /// Chooses the id of the device's platform. Throws for the platform None.
    static std::string GetGameId();
    /// When the application's version differs from the last run's, stores it and wipes what that build downloaded.
    static bool IsBuildVersionChanged();
    static void DeleteVKPluginsData();
    static void ManageVKPluginsDebugger(const MaybeText& jsonData);
    /// Copies the library's data to external storage when the tester's file asks for it, beside the frames
    /// (backup.cpp), and logs the end. Gives the folder, or "" when there is nothing to copy.
    static std::string BackupVKPluginsData();
    static void DeleteLogFiles();

    void OnAndroidNativeDialogClicked(const std::string& data);

protected:
    void OnCreate() override;

private:
    void OnPause(bool paused) override;
    void OnDestroy() override;
};

}  // namespace wick::plugins
