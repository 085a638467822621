#include "plugins/platform/vk_progress_bar.h"

#include "plugins/cipher/codecs.h"
#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

using Android = AndroidNativeManager;

// What the two indicators have in common.
struct Indicator {
    const char* javaClass;
    ProgressBarPosition position = ProgressBarPosition::CENTER;
    int padding = 0;

    static bool HasJavaSide(const char* operation) {
        if (Application::IsEditor()) return false;
        const Plateform platform = DeviceInfoManager::GetPlatform();
        if (platform == Plateform::None) Logs::Log("{} not supported platform", operation);
        return IsAndroidGroup(platform);
    }
    void Call(const char* operation, const char* method, Android::Arguments arguments = {}) const {
        if (HasJavaSide(operation)) Android::CallWithActivity(javaClass, method, std::move(arguments));
    }
    void Show() const { Call("ShowProgressBar", "showProgressBar", {NameOf(position), padding}); }
    void Hide() const { Call("HideProgressBar", "hideProgressBar"); }
    bool HasImages() const {
        if (HasJavaSide("IsImagesAlredyInitialized")) {
            return Android::CallStatic<bool>(javaClass, "isImagesAlreadyInitialized");
        }
        return Application::IsEditor() || !IsIosGroup(DeviceInfoManager::GetPlatform());
    }
};

struct State {
    Indicator frames{VKProgressBar::ANDROID_PACKAGE_NAME};
    Indicator circle{VKProgressBar_Circle::ANDROID_PACKAGE_NAME};
};

std::vector<std::string> NumberedImages(const std::string& stem, int count) {
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) paths.push_back(VKProgressBar_Circle::GetImagePath(stem + ToText(i) + ".png"));
    return paths;
}

}  // namespace

void VKProgressBar::ShowFrameProgressBar(ProgressBarPosition position, int totalImagesNumber, int secondsPerPass,
                                         int padding) {
    PerRun<State>().frames = {ANDROID_PACKAGE_NAME, position, padding};
    if (!IsImagesAlredyInitialized()) {
        if (totalImagesNumber > 0) {
            SetImageDataInNativePlugin(NumberedImages("", totalImagesNumber), secondsPerPass);
        } else {
            Logs::Log("VKprogressBar.ShowFrameProgressBar()->>totalImagesNumber should be greater than 0, current: {}",
                      totalImagesNumber);
        }
    }
    ShowProgressBar();
}

void VKProgressBar::ShowProgressBar() {
    PerRun<State>().frames.Show();
}

void VKProgressBar::HideProgressBar() {
    PerRun<State>().frames.Hide();
}

bool VKProgressBar::IsImagesAlredyInitialized() {
    return PerRun<State>().frames.HasImages();
}

void VKProgressBar::SetImageDataInNativePlugin(const std::vector<std::string>& framePaths, int secondsPerPass) {
    PerRun<State>().frames.Call("SetImageDataInNativePlugin", "setImageAndLayoutForFrameProgressBar",
                                {secondsPerPass, Join(framePaths, ",")});
}

void VKProgressBar_Circle::ShowProgressBar(ProgressBarPosition position, int rotatingImages,
                                           const std::vector<RotationDirection>& directions, int degrees, int padding) {
    PerRun<State>().circle = {ANDROID_PACKAGE_NAME, position, padding};
    if (!IsImagesAlredyInitialized()) {
        auto rotating = NumberedImages("loading_rotate_", rotatingImages);
        if (rotating.empty()) rotating = {GetImagePath("loading_rotate.png")};
        SetImageDataInNativePlugin(rotating, GetImagePath("loading_not_rotate.png"), directions, degrees);
    }
    ShowProgressBar();
}

void VKProgressBar_Circle::ShowProgressBar() {
    PerRun<State>().circle.Show();
}

void VKProgressBar_Circle::HideProgressBar() {
    PerRun<State>().circle.Hide();
}

bool VKProgressBar_Circle::IsImagesAlredyInitialized() {
    return PerRun<State>().circle.HasImages();
}

std::string VKProgressBar_Circle::GetImagePath(const std::string& fileName) {
    const std::string path = "VarnockGamesPlugins/ProgressBar/" + fileName;
    return Application::Platform() == RuntimePlatform::IPhone ? (Assets::Root() / path).string() : path;
}

void VKProgressBar_Circle::SetImageDataInNativePlugin(const std::vector<std::string>& rotatingPaths,
                                                      const std::string& stillPath,
                                                      const std::vector<RotationDirection>& directions, int degrees) {
    PerRun<State>().circle.Call(
        "SetImageDataInNativePlugin", "setImagesAndLayout",
        {ToJson(rotatingPaths), stillPath, directions.empty() ? JsonValue() : ToJson(directions), degrees});
}

void VKProgressBar_Circle::SetImageDataInNativePlugin(const std::string& rotatingBytes, const std::string& stillBytes) {
    PerRun<State>().circle.Call("SetImageDataInNativePlugin", "setImagesAndLayout",
                                {codec::ToBase64(rotatingBytes), codec::ToBase64(stillBytes)});
}

}  // namespace wick::plugins
