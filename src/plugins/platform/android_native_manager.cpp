/*
 * Passes static calls and field access on to one installed implementation, which exists per run
 * and in practice wraps the engine's bridge. The static functions catch what the virtual ones
 * throw, log it and return an empty value, so callers need no handlers of their own. Until
 * SetInstance has run, most calls take that same failure path, while the two path getters answer
 * without trying.
 */
#include "plugins/platform/android_native_manager.h"

#include "engine/engine.h"
#include "plugins/logs/vk_plugins_logs.h"

namespace wick::plugins {
namespace {

using Installed = std::unique_ptr<AndroidNativeManager>;

// Call it inside a try block: a missing implementation is reported by throwing, and the callers
// below turn that into a log entry.
AndroidNativeManager& Implementation() {
    if (!PerRun<Installed>()) throw std::runtime_error("The Java bridge has not been started");
    return *PerRun<Installed>();
}

}  // namespace

// Takes ownership and destroys the implementation installed before. An empty pointer uninstalls
// it.
void AndroidNativeManager::SetInstance(Installed implementation) {
    PerRun<Installed>() = std::move(implementation);
}

// Defined here so that the CallStatic template can ask without the header including the engine.
bool AndroidNativeManager::IsEditor() {
    return Application::IsEditor();
}

JsonValue AndroidNativeManager::TryCall(std::string_view className, std::string_view method, Arguments arguments) {
    try {
        return Implementation().CallStaticMethod(className, method, std::move(arguments));
    } catch (const std::exception& failure) {
        Log::Error("{}.{}: {}", className, method, failure.what());
        // CallStatic hands this empty value to FromJson, and catches the JsonError if the wanted
        // type refuses it.
        return {};
    }
}

JsonValue AndroidNativeManager::GetAndroidJavaObject_Static(std::string_view className, std::string_view field) {
    try {
        return Implementation().GetAndroidJavaObjectStatic(className, field);
    } catch (const std::exception& failure) {
        Logs::LogException(failure);
        return {};
    }
}

void AndroidNativeManager::SetAndroidVariable_Static(std::string_view className, std::string_view field,
                                                     JsonValue value) {
    try {
        Implementation().SetAndroidVariableStatic(className, field, std::move(value));
    } catch (const std::exception& failure) {
        Logs::LogException(failure);
    }
}

// The game has one activity, so its name is handle enough.
JsonValue AndroidNativeManager::GetContextForAndroid() {
    // Null without a bridge instead of throwing, so CallWithActivity can still build its arguments
    // and leave the failure to TryCall.
    return PerRun<Installed>() ? JsonValue("currentActivity") : JsonValue();
}

void AndroidNativeManager::NativeLog(const std::string& message) {
    // Asks for no result, so nothing is sent in the editor.
    TryCall(CLASS_UTIL, METHOD_ANDROID_LOG, {"VKPlugins_Native->>", message});
}

void AndroidNativeManager::SetNativeLogs(bool value) {
    TryCall(CLASS_UTIL, "setDebugFlag", {value});
}

MaybeText AndroidNativeManager::GetAppDataDir() {
    // With a bridge, a failed call gives none. Without one the result is an empty text, so callers
    // have to expect both.
    if (PerRun<Installed>()) return CallWithActivity<MaybeText>(CLASS_UTIL, "getAppDataDir");
    Log::Info("This Exception is not harmfull, Please Ignore");
    return "";
}

MaybeText AndroidNativeManager::GetExternalStoragePath() {
    return PerRun<Installed>() ? CallWithActivity<MaybeText>(CLASS_UTIL, "getExternalStoragePath") : "";
}

bool AndroidNativeManager::IsAppInPinnedMode() {
    // False also when the call failed.
    return CallWithActivity<bool>(CLASS_UTIL, "isAppInPinnedMode");
}

JsonValue VKAndroidNativeManager::CallStaticMethod(std::string_view className, std::string_view method,
                                                   Arguments arguments) {
    // Exceptions are left to the static wrappers of the base class.
    return Bridge::Call(className, method, std::move(arguments));
}

JsonValue VKAndroidNativeManager::GetAndroidJavaObjectStatic(std::string_view className, std::string_view field) {
    return Bridge::Call(className, field);
}

void VKAndroidNativeManager::SetAndroidVariableStatic(std::string_view className, std::string_view field,
                                                      JsonValue value) {
    // The one argument is what makes this a write. The same call without arguments reads the
    // field.
    Bridge::Call(className, field, {std::move(value)});
}

}  // namespace wick::plugins
