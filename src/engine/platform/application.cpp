/*
 * Answers questions about the device from DeviceSettings, each with a fallback, and keeps what the
 * game sets in one state per run. Quitting and opening an address are journalled before they take
 * effect. Quit and keep-awake requests are only stored here, to be read back through their
 * getters.
 */
#include "engine/platform/application.h"

#include <unistd.h>

#include "engine/base/journal.h"
#include "engine/base/per_run.h"
#include "engine/platform/device_settings.h"
#include "engine/storage/places.h"

namespace wick {
namespace {

struct ApplicationState {
    std::filesystem::path dataFolder;
    std::function<void(const std::string&)> urlOpener;
    Event<bool> pauseChanged;
    bool quitRequested = false, keepAwake = false;
};

ApplicationState& State() {
    return PerRun<ApplicationState>();
}

}  // namespace

RuntimePlatform Application::Platform() {
    // A name that matches no platform gives Android.
    return EnumFromName<RuntimePlatform>(DeviceSettings::Get("platform"), true).value_or(RuntimePlatform::Android);
}

bool Application::IsEditor() {
    return DeviceSettings::GetBool("editor", false);
}

std::string Application::Version() {
    return DeviceSettings::Get("version", WICKMERE_VERSION);
}

std::string Application::SystemLanguage() {
    return DeviceSettings::Get("language", "English");
}

std::string Application::GraphicsDeviceName() {
    return DeviceSettings::Get("gpu", "none");
}

int Application::SystemMemoryMb() {
    // Bytes to mebibytes: 1048576 pages of 4096 bytes, multiplied and then shifted right by 20,
    // give 4096.
    return DeviceSettings::GetInt("memoryMb", static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20));
}

const std::filesystem::path& Application::DataFolder() {
    // Empty until SetDataFolder; the reference follows later changes within the run.
    return State().dataFolder;
}

void Application::SetDataFolder(std::filesystem::path folder) {
    // Must come before the move, which leaves `folder` without a dependable value.
    SetGameFolder(folder);
    State().dataFolder = std::move(folder);
}

void Application::Quit() {
    Journal::Record("platform", {{"call", "quit"}});
    State().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return State().quitRequested;
}

Event<bool>& Application::PauseChanged() {
    return State().pauseChanged;
}

bool Application::KeepsScreenAwake() {
    return State().keepAwake;
}

void Application::SetKeepScreenAwake(bool awake) {
    State().keepAwake = awake;
}

void Application::OpenUrl(const std::string& address) {
    Journal::Record("platform", {{"call", "openUrl"}, {"arguments", JsonValue::Array{address}}});
    // With no opener set, the call leaves only its journal record.
    if (State().urlOpener) State().urlOpener(address);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    State().urlOpener = std::move(opener);
}

}  // namespace wick
