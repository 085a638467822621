#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/named_enum.h"

namespace wick {

NAMED_ENUM(RuntimePlatform, Android, IPhone, TvOs, Tizen, Desktop);

/// The running program and the device it believes it is on. Most facts are device settings, named in the comments.
struct Application {
    /// `platform`: Android, since the desktop stands in for a phone.
    static RuntimePlatform Platform();
    /// `editor`: false.
    static bool IsEditor();
    /// `version`
    static std::string Version();
    /// `language`: "English".
    static std::string SystemLanguage();
    /// `gpu`: the renderer's own name once there is a window.
    static std::string GraphicsDeviceName();
    /// `memoryMb`
    static int SystemMemoryMb();

    /// Where the game may write.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);

    /// The host quits after this frame.
    static void Quit();
    static bool IsQuitRequested();
    /// For what is not a component: true when the application leaves the foreground, false when it is back.
    static Event<bool>& PauseChanged();
    /// Whether the screen is to stay on with no input.
    static bool KeepsScreenAwake();
    static void SetKeepScreenAwake(bool awake);

    /// Journals the address, and hands it to the opener if the host has set one.
    static void OpenUrl(const std::string& address);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
};

}  // namespace wick
