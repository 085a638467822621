#include "plugins/platform/native_bg_image_manager.h"

#include "plugins/cipher/codecs.h"
#include "plugins/network/network_util.h"
#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/device_info_manager.h"

namespace wick::plugins {
namespace {

using Android = AndroidNativeManager;

struct State {
    Ref<NativeBGImageManager> instance;
};

bool HasJavaSide() {
    if (Application::IsEditor()) return false;
    const Plateform platform = DeviceInfoManager::GetPlatform();
    if (platform == Plateform::None) Log::Info("The boot image works on a device only");
    return IsAndroidGroup(platform);
}

}  // namespace

NativeBGImageManager& NativeBGImageManager::GetInstance() {
    auto& instance = PerRun<State>().instance;
    if (!instance) instance = Node::Create("VKNativeBGImageManager").Add<NativeBGImageManager>();
    return *instance;
}

void NativeBGImageManager::OnCreate() {
    node().KeepAcrossScenes();
}

Routine NativeBGImageManager::ReadImage(std::string imageName, bool showAfterwards,
                                        onImageInitializationComplete callback) {
    net::Response file;
    co_await Fetch(LocalFileRequest(Assets::Root() / "VarnockGamesPlugins" / imageName), file);
    Logs::LogImportant(file.Failed() ? "Error in reading image: " + file.error
                                     : "Read Image Successfully: " + imageName);
    OnImageReadComplete(BodyOf(file));
    if (callback) callback(!file.Failed());
    if (showAfterwards) DisplayImage();
}

void NativeBGImageManager::InitializeImage(const std::string& imageName, onImageInitializationComplete callback) {
    GetInstance().StartRoutine(ReadImage(imageName, false, std::move(callback)));
}

void NativeBGImageManager::ShowImage(const std::string& imageName) {
    // The boot scene asks before the library has started. By the time the file is read, the platform is known.
    if (DeviceInfoManager::GetInstance() && IsImageAlreadyInitialized()) {
        DisplayImage();
    } else {
        GetInstance().StartRoutine(ReadImage(imageName, true, {}));
    }
}

void NativeBGImageManager::HideAndDestroyImage() {
    if (const auto instance = std::exchange(PerRun<State>().instance, nullptr)) {
        instance->StopAllRoutines();
        instance->Destroy();
    }
    if (HasJavaSide()) Android::CallWithActivity(ANDROID_CLASS_NAME, "hideBackgroudImage");
}

bool NativeBGImageManager::IsImageAlreadyInitialized() {
    return !HasJavaSide() || Android::CallStatic<bool>(ANDROID_CLASS_NAME, "isImageAlreadyInitialized");
}

void NativeBGImageManager::DisplayImage() {
    if (HasJavaSide()) Android::CallWithActivity(ANDROID_CLASS_NAME, "showBackgroudImage");
}

void NativeBGImageManager::OnImageReadComplete(const MaybeText& bytes) {
    if (!HasJavaSide()) return;
    Android::CallWithActivity(ANDROID_CLASS_NAME, "initializeBackgroundImage",
                              {bytes ? JsonValue(codec::ToBase64(*bytes)) : JsonValue()});
}

}  // namespace wick::plugins
