#include "plugins/platform/android_util.h"

#include "engine/engine.h"
#include "plugins/platform/android_native_manager.h"

namespace wick::plugins {
namespace {

using Android = AndroidNativeManager;

struct State {
    std::function<void(DialogButton)> callback;
};

}  // namespace

void AndroidUtil::ShowNativeDialog(const std::string& message, const std::string& positive, const std::string& negative,
                                   const std::string& neutral, std::function<void(DialogButton)> onClicked) {
    PerRun<State>().callback = std::move(onClicked);
    Android::CallWithActivity(Android::CLASS_ANDROID_DIALOG_UTIL, "showDialog", {message, positive, negative, neutral});
}

void AndroidUtil::InvokeNativeDialogCallback(DialogButton button) {
    // A copy, since the callback may open the next dialog.
    if (const auto callback = PerRun<State>().callback) callback(button);
}

void AndroidUtil::ShowToast(const std::string& message, ToastDuration duration, ToastPosition /*position*/) {
    if (Application::Platform() != RuntimePlatform::Android) return;
    Android::CallWithActivity(Android::CLASS_UTIL, "showToast", {message, ToInt(duration)});
}

}  // namespace wick::plugins
