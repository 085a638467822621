#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "plugins/util/text.h"

namespace wick::plugins {

/// The boot image, which the device draws over the game until the game manager exists.
class NativeBGImageManager final : public Component {
public:
    static constexpr const char* ANDROID_CLASS_NAME = "plugins.bgimagenative.NativeBGImageManager";

    /// Told whether the image could be read.
    using onImageInitializationComplete = std::function<void(bool)>;

    static NativeBGImageManager& GetInstance();
    /// Images lie in the streaming assets' folder "VarnockGamesPlugins".
    static Routine ReadImage(std::string imageName, bool showAfterwards, onImageInitializationComplete callback);
    static void InitializeImage(const std::string& imageName, onImageInitializationComplete callback = {});
    static void ShowImage(const std::string& imageName);
    static void HideAndDestroyImage();

    static bool IsImageAlreadyInitialized();
    static void DisplayImage();
    static void OnImageReadComplete(const MaybeText& bytes);

private:
    void OnCreate() override;
};

}  // namespace wick::plugins
