/*
 * Decides from a JSON configuration whether the player is to be told of a new version, and
 * supplies the texts and images for that message. One ParseGameUpdateConfigData only compares
 * versions and returns at once. The other starts a routine that first fetches the localisation
 * table and the images, and makes the same comparison only when both are there. The verdict is
 * left in IsVersionChanged, and the text lookup then reads the table loaded on the way. A version
 * the player chose to skip is remembered in the preferences.
 */
#include "plugins/update/game_update_config_data.h"

#include "engine/ui/localisation.h"
#include "plugins/network/network_util.h"
#include "plugins/network/vk_country_util.h"
#include "plugins/network/vk_image_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins {
namespace {

// Holds the entity tag that came with the table now on disk.
constexpr const char* kEntityTagKey = "vk_force_update_localization_file_md5";
// First cell of the header row. Rows are filed under their first cell, so the header itself is
// found under this key.
constexpr const char* kHeaderRow = "Key";

bool HoldsInAnyCase(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::any_of(list, [&](const std::string& entry) { return EqualsIgnoreCase(entry, text); });
}

}  // namespace

GameUpdateConfigData::GameUpdateConfigData()
    : CurrentBuildVersion(DeviceInfoManager::GetBuildVersion().value_or("")),
      DeviceCountry(ToLower(VKCountryUtil::GetCountry())) {}

// Gives a default configuration for unreadable text, so callers can use the pointer untested. The
// object has to be owned by a shared pointer, because CheckForGameUpdate calls shared_from_this.
GameUpdateConfigData::Pointer GameUpdateConfigData::Parse(const std::string& fileData) {
    const auto parsed = JsonHelper::DeserializeObject<GameUpdateConfigData>(fileData);
    if (parsed) return std::make_shared<GameUpdateConfigData>(*parsed);
    Logs::Log("GameUpdateConfigData.GameUpdateConfigData()>>Problem in parsing json string of config file");
    return std::make_shared<GameUpdateConfigData>();
}

GameUpdateConfigData::Pointer GameUpdateConfigData::ParseGameUpdateConfigData(const std::string& fileData) {
    Pointer config = Parse(fileData);
    config->IsVersionChanged = config->CheckForVersionChanged();
    return config;
}

void GameUpdateConfigData::ParseGameUpdateConfigData(const std::string& fileData, OnChecked callback) {
    const Pointer config = Parse(fileData);
    VKHostManager::Run(config->CheckForGameUpdate(std::move(callback)));
}

bool GameUpdateConfigData::CheckForVersionChanged() {
    if (!IsAppStoreUrlAssigned()) {
        Logs::LogImportant(
            "GameUpdateConfigData.GameUpdateConfigData()>>Force Update will not work as AppStore Urls are not assigned "
            "or have problem");
        return false;
    }
    // Lower case makes 1.2B and 1.2b the same version. The change to NewVersion also lasts beyond
    // this call, and SetSkipUpdateValue later stores it in that form.
    CurrentBuildVersion = ToLower(CurrentBuildVersion);
    NewVersion = ToLower(NewVersion);
    Logs::Log("VKGameUpdateManager.CheckForVersionChanged()->>CurrentVersion: {}", CurrentBuildVersion);
    Logs::Log("VKGameUpdateManager.CheckForVersionChanged()->>NewBuildVersion: {}", NewVersion);
    // Versions are compared for being different, not for which is higher: a build 1.2.0 and a
    // configured 1.1.0 count as changed too.
    if (!IsSDKEnable || CurrentBuildVersion == NewVersion || IsVersionSkipped(NewVersion)) return false;
    // This list names installed builds that are left alone, so it is matched against the current
    // version and not the new one.
    if (HoldsInAnyCase(ExcludedVersions, CurrentBuildVersion)) return false;
    // An empty list means every country. Otherwise the device's country has to be in it, in any
    // case of letters.
    return EligibleCountry.empty() || HoldsInAnyCase(EligibleCountry, DeviceCountry);
}

std::string GameUpdateConfigData::AppStoreUrl() const {
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android: return AppStoreUrlAndroid;
        case Plateform::IOS: return AppStoreUrlIOS;
        case Plateform::Amazon: return AppStoreUrlAmazon;
        // Other platforms get no address, so CheckForVersionChanged gives false there.
        default: return "";
    }
}

bool GameUpdateConfigData::IsAppStoreUrlAssigned() const {
    Logs::LogImportant(fmt::format("VKGameUpdateManager.IsAppStoreUrlAssigned()->>AppStoreUrl{}: {}",
                                   DeviceInfoManager::GetPlatform(), AppStoreUrl()));
    return !AppStoreUrl().empty();
}

bool GameUpdateConfigData::IsVersionSkipped(const std::string& newVerison) {
    // Clearing the skip stores empty text, so without the first test a configuration with no new
    // version would count as skipped.
    return !newVerison.empty() && VKPlayerPref::GetString(kSkipVersionKey) == newVerison;
}

void GameUpdateConfigData::SetSkipUpdateValue(bool value) const {
    if (value) Logs::Log("Setting skip flag for verison: {}", NewVersion);
    // The skip holds for this one version, and a later one is offered again. The comparison is
    // exact, so call this after the version check has put NewVersion in lower case.
    VKPlayerPref::SetString(kSkipVersionKey, value ? NewVersion : "");
}

Routine GameUpdateConfigData::CheckForGameUpdate(OnChecked callback) {
    // Keeps the configuration alive through the awaits, after the pointer of the caller that
    // started the routine is gone.
    const Pointer self = shared_from_this();
    // Stays true when no table is configured, so a message without localised texts can still be
    // shown.
    bool hasTexts = true;
    if (!LocalizationFileUrl.empty()) {
        const std::string filePath = Util::CombinePersistancePath("ForceUpdateData/LocalizationFile.txt");
        co_await DownloadLocalizationFile(filePath, hasTexts);
        if (hasTexts) ParseLocalizationFile(filePath);
    }
    Logs::Log("GameUpdateConfigData.CheckForGameUpdate()->>isLocalizationFileDownloaded: {}", ToText(hasTexts));

    std::vector<std::string> urls;
    for (const auto& [name, url] : Images) urls.push_back(url);
    bool hasImages = false;
    // Every image has to arrive: with three addresses a count of 2 leaves this false, and so does
    // a download that never reports. The captured locals stay valid because the routine waits
    // here.
    co_await VKImageUtil::DownloadImagesFromUrlRoutine(urls, [&](int count) { hasImages = count == std::ssize(urls); });
    Logs::Log("GameUpdateConfigData.CheckForGameUpdate()->>IsImagesDownload: {}", ToText(hasImages));

    // Missing texts or images give false without running the check, so the player is not shown an
    // incomplete message.
    IsVersionChanged = hasTexts && hasImages && CheckForVersionChanged();
    if (callback) callback(self);
}

Routine GameUpdateConfigData::DownloadLocalizationFile(std::string filePath, bool& succeeded) const {
    // The server is asked about a change only when the file exists. With the file gone, a
    // remembered tag could report no change and leave no table to read.
    bool isDue = true;
    if (Util::IsFileExist(filePath)) {
        co_await NetworkUtil::IsFileChangeOnServer(LocalizationFileUrl, Prefs::GetString(kEntityTagKey),
                                                   [&](bool changed) { isDue = changed; });
    }
    // A file that is not due is already current and counts as a success. One that is due counts as
    // failed until the store step below has written it.
    succeeded = !isDue;
    if (!isDue) co_return;
    const auto store = [&](const MaybeText& table, const MaybeText& etag, bool /*success*/) {
        succeeded = !IsEmpty(table) && Util::WriteFile(filePath, *table, false);
        // The tag is saved only after the file is written. If the write fails the old tag stays,
        // so it never vouches for a table that was not stored.
        if (succeeded) Prefs::SetString(kEntityTagKey, etag.value_or(""));
    };
    co_await NetworkUtil::DownloadFile(LocalizationFileUrl, store, "VKGameUpdateManager.DownloadLocalizationFile()->>");
}

void GameUpdateConfigData::ParseLocalizationFile(const std::string& filePath) {
    const auto rows = ui::localisation::ParseCsv(Util::ReadFile(filePath, kLargestDataFileBytes).value_or(""));
    if (!rows) return;
    for (const std::vector<std::string>& row : *rows) {
        if (row.empty() || row.front().empty()) {
            Logs::Log("VKGameUpdateManager.ParseLocalizationFile()->>item[] is null or empty");
        } else {
            // Keeps the whole row, key included, so that its columns line up with those of the
            // header. A key that occurs twice keeps the later row.
            localizationDataDict[row.front()] = row;
        }
    }
}

std::string GameUpdateConfigData::GetLocalizedValueForKey(const std::string& key,
                                                          const std::string& defaultValue) const {
    // Logs the reason and returns the default, so every way of failing below still gives the
    // caller a text to show.
    const auto giveUp = [&](const std::string& why) {
        Logs::LogImportant("VKGameUpdateManager.GetLocalizedValueForKey()->>" + why);
        return defaultValue;
    };
    if (localizationDataDict.empty()) return giveUp("locatization dict is null");
    if (!localizationDataDict.contains(key)) return giveUp("Key Not Exist: " + key);
    if (!localizationDataDict.contains(kHeaderRow)) return giveUp("Values[] against key are null, Key: " + key);

    const auto& header = localizationDataDict.at(kHeaderRow);
    const auto& row = localizationDataDict.at(key);
    const std::string language = Application::SystemLanguage();
    // With the header Key, English, German and the row title, Update, Aktualisieren, the language
    // German gives column 2 and so Aktualisieren.
    const auto column = std::ranges::find(header, language) - header.begin();
    // Column 0 holds the keys and is refused. A language not found gives the length of the header,
    // which the upper bound refuses. The bound also covers short rows: with three header cells and
    // two in the row it is 2, so column 2 is refused before it is read.
    if (column < 1 || column >= std::min(std::ssize(header), std::ssize(row))) {
        return giveUp("Language not found in Localization CSV file, Language: " + language +
                      ", Header: " + Join(header, ","));
    }
    return row[column].empty() ? giveUp("value is null for key: " + key) : row[column];
}

TexturePtr GameUpdateConfigData::GetImage(const std::string& imageName) const {
    for (const auto& [name, url] : Images) {
        if (name == imageName) return VKImageUtil::GetImageFromUrl(url, false, true);
    }
    // The configuration lists no image of that name, so callers have to expect null.
    return nullptr;
}

}  // namespace wick::plugins
