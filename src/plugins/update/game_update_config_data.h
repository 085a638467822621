#pragma once

#include <functional>
#include <map>
#include <memory>

#include "plugins/util/util.h"

namespace wick::plugins {

/// Says whether an update of the game is to be offered, and carries the texts and pictures of the prompt.
class GameUpdateConfigData : public std::enable_shared_from_this<GameUpdateConfigData> {
public:
    using Pointer = std::shared_ptr<GameUpdateConfigData>;
    using OnChecked = std::function<void(const Pointer&)>;

    static constexpr const char* kSkipVersionKey = "forceUpdateSkipVersion";

    GameUpdateConfigData();

    /// A text that does not parse gives an empty record, which offers nothing.
    static Pointer ParseGameUpdateConfigData(const std::string& fileData);
    /// First fetches the prompt's texts and pictures. Without them no update is offered.
    static void ParseGameUpdateConfigData(const std::string& fileData, OnChecked callback);

    bool CheckForVersionChanged();
    /// The store page for the device's platform; "" when there is none.
    std::string AppStoreUrl() const;
    bool IsAppStoreUrlAssigned() const;
    static bool IsVersionSkipped(const std::string& newVerison);
    void SetSkipUpdateValue(bool value) const;

    /// In the device's language.
    std::string GetLocalizedValueForKey(const std::string& key, const std::string& defaultValue) const;
    TexturePtr GetImage() const { return Images.empty() ? nullptr : GetImage(Images.front().first); }
    TexturePtr GetImage(const std::string& imageName) const;

    std::string CurrentBuildVersion, NewVersion;
    std::string AppStoreUrlAndroid, AppStoreUrlIOS, AppStoreUrlAmazon;
    bool IsVersionChanged = false;  // an update is to be offered
    std::string LocalizationFileUrl;
    OrderedMap<std::string> Images;  // from name to address
    bool IsForceUpdate = false, IsSDKEnable = false;
    std::vector<std::string> EligibleCountry;  // names; empty for all
    std::vector<std::string> ExcludedVersions;

    RECORD_FIELDS(CurrentBuildVersion, NewVersion, AppStoreUrlAndroid, AppStoreUrlIOS, AppStoreUrlAmazon,
                  IsVersionChanged, LocalizationFileUrl, Images, IsForceUpdate, IsSDKEnable, EligibleCountry,
                  ExcludedVersions)

private:
    static Pointer Parse(const std::string& fileData);
    Routine CheckForGameUpdate(OnChecked callback);
    Routine DownloadLocalizationFile(std::string filePath, bool& succeeded) const;
    void ParseLocalizationFile(const std::string& filePath);

    std::string DeviceCountry;
    std::map<std::string, std::vector<std::string>> localizationDataDict;  // rows, by their first cell
};

}  // namespace wick::plugins
