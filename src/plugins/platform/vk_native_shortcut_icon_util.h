#pragma once

#include <string>

#include "plugins/util/text.h"

namespace wick::plugins {

/// Launcher shortcuts, on the platforms that have the Java classes.
class VKNativeShortcutIconUtil {
public:
    static constexpr const char* kJavaClass = "plugins.appshortcuts.VKAppShortcutsUtil";

    static void AddHomeScreenIcon(const std::string& title, const std::string& subTitle,
                                  const std::string& developerData, const std::string& imageName);
    /// The value of the shortcut that launched the application, until it is reset.
    static MaybeText GetShortcutIconLaunchValue();
    static void ResetShortcutIconLaunchValue();
};

}  // namespace wick::plugins
