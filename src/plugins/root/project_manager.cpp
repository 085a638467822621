#include "plugins/root/project_manager.h"

#include "plugins/platform/device_info_manager.h"
#include "plugins/util/json_helper.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

constexpr const char* kAnalyticsCollection = "https://analytics.wickmere.invalid/DataTracking/";

struct State {
    std::optional<ProjectManager> instance;
    ProjectManager blank;
};

void RequirePlatform(Plateform platform) {
    if (platform == Plateform::None) throw std::runtime_error("Please assign Plateform in VKPluginManager Script");
}

void ApplyDeviceSettings(ProjectManager& project) {
    project.Fields([]<class Field>(std::string_view name, Field& field) {
        if constexpr (std::is_same_v<Field, std::string>) field = DeviceSettings::Get(name, field);
    });
}

const char* AnalyticsScriptFor(Plateform platform) {
    switch (platform) {
        case Plateform::Android: return "data_android1.0.php";
        case Plateform::IOS: return "data3.0.php";
        case Plateform::Amazon: return "data_amazon1.0.php";
        case Plateform::TVOS_IOS: return "dataiostv3.0.php";
        default: return "";
    }
}

}  // namespace

ProjectManager* ProjectManager::GetInstance() {
    auto& instance = PerRun<State>().instance;
    if (!instance) {
        instance = ReadJsonData();
        if (!instance) return nullptr;
        instance->platform = DeviceInfoManager::GetPlatform();
        ApplyDeviceSettings(*instance);
    }
    return &*instance;
}

ProjectManager* ProjectManager::GetInstance(const std::string& path) {
    auto& instance = PerRun<State>().instance;
    if (!instance) instance = ReadJsonDataWithFilePath(path);
    return instance ? &*instance : nullptr;
}

ProjectManager& ProjectManager::Current() {
    if (ProjectManager* project = GetInstance()) return *project;
    ProjectManager& blank = PerRun<State>().blank;
    blank.platform = DeviceInfoManager::GetPlatform();
    return blank;
}

std::optional<ProjectManager> ProjectManager::ReadJsonData() {
    return ReadJsonDataWithFilePath(kConfigFolder + GetFileName());
}

std::optional<ProjectManager> ProjectManager::ReadJsonData(const MaybeText& jsonData) {
    if (IsEmpty(jsonData)) {
        Logs::LogImportant("Game Id and Urls json file in not properly placed inside resource folder");
        return std::nullopt;
    }
    auto project = JsonHelper::DeserializeObject<ProjectManager>(jsonData);
    if (project) project->originalJsonData = *jsonData;
    return project;
}

std::optional<ProjectManager> ProjectManager::ReadJsonDataWithFilePath(const std::string& path) {
    return ReadJsonData(Util::ReadFileFromResourceFolder(path));
}

std::string ProjectManager::GetFileName() {
    std::string fileName;
    for (const std::filesystem::path path : Assets::List(kConfigFolder)) {
        if (Contains(path.filename().string(), "vk_game_info")) fileName = path.filename();
    }
    Logs::LogImportant("FileName: " + fileName);
    return fileName;
}

std::string ProjectManager::GameId() const {
    RequirePlatform(platform);
    switch (platform) {
        case Plateform::Android: return gameIdAndroid;
        case Plateform::IOS: return gameIdIOS;
        case Plateform::Amazon: return gameIdAmazon;
        case Plateform::TVOS_IOS: return gameIdTVOS;
        default: return "";
    }
}

std::string ProjectManager::GetDefaultUrlToSendVKA() const {
    RequirePlatform(platform);
    std::string url;
    if (platform == Plateform::Android) url = vkaSendUrlDefaultAndroid;
    if (platform == Plateform::IOS) url = vkaSendUrlDefaultiOS;
    if (url.empty()) url = std::string(kAnalyticsCollection) + AnalyticsScriptFor(platform);
    Logs::Log("Default Url for VKA Event Send={}", url);
    return url;
}

}  // namespace wick::plugins
