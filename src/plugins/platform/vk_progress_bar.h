#pragma once

#include <string>
#include <vector>

#include "engine/base/named_enum.h"

namespace wick::plugins {

NAMED_ENUM(ProgressBarPosition, RIGHT_TOP, RIGHT_BOTTOM, LEFT_TOP, LEFT_BOTTOM, CENTER);
NAMED_ENUM(RotationDirection, Forward, Reverse);

/// A loading indicator that the device draws over the game: numbered frames, shown in turn.
class VKProgressBar {
public:
    static constexpr const char* ANDROID_PACKAGE_NAME = "plugins.progressbar.ProgressBarManager";

    static void ShowFrameProgressBar(ProgressBarPosition position, int totalImagesNumber, int secondsPerPass,
                                     int padding);
    static void ShowProgressBar();
    static void HideProgressBar();
    static bool IsImagesAlredyInitialized();
    static void SetImageDataInNativePlugin(const std::vector<std::string>& framePaths, int secondsPerPass);
};

/// The other indicator: images that turn over a still one.
class VKProgressBar_Circle {
public:
    static constexpr const char* ANDROID_PACKAGE_NAME = "plugins.progressbar.circle.ProgressBarCircleManager";

    /// With a count of 0 the one unnumbered image turns.
    static void ShowProgressBar(ProgressBarPosition position, int rotatingImages,
                                const std::vector<RotationDirection>& directions, int degrees, int padding);
    static void ShowProgressBar();
    static void HideProgressBar();
    static bool IsImagesAlredyInitialized();
    static std::string GetImagePath(const std::string& fileName);
    static void SetImageDataInNativePlugin(const std::vector<std::string>& rotatingPaths, const std::string& stillPath,
                                           const std::vector<RotationDirection>& directions, int degrees);
    static void SetImageDataInNativePlugin(const std::string& rotatingBytes, const std::string& stillBytes);
};

}  // namespace wick::plugins
