#pragma once

#include <memory>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/record.h"
#include "plugins/util/text.h"

namespace wick::plugins {

/// The library's only road to the device's Java classes. A failed call goes to the engine's log and gives false, 0 or
/// none. Bytes travel as Base64 text.
class AndroidNativeManager {
public:
    using Arguments = JsonValue::Array;

    static constexpr const char* CLASS_DEVICE_UTILITIES = "plugins.utilities.DeviceUtility";
    static constexpr const char* CLASS_UTIL = "plugins.utilities.Util";
    static constexpr const char* CLASS_ANDROID_DIALOG_UTIL = "plugins.utilities.AndroidDialogUtil";
    static constexpr const char* METHOD_ANDROID_LOG = "printLog";

    virtual ~AndroidNativeManager() = default;
    static void SetInstance(std::unique_ptr<AndroidNativeManager> implementation);

    /// A call without a result is not made in the editor.
    template <class T = void>
    static T CallStatic(std::string_view className, std::string_view method, Arguments arguments = {}) {
        if constexpr (std::is_void_v<T>) {
            if (!IsEditor()) TryCall(className, method, std::move(arguments));
        } else {
            try {
                return FromJson<T>(TryCall(className, method, std::move(arguments)));
            } catch (const JsonError& failure) {
                Log::Error("{}.{}: {}", className, method, failure.what());
                return T{};
            }
        }
    }
    /// The same, with the current activity as the first argument.
    template <class T = void>
    static T CallWithActivity(std::string_view className, std::string_view method, Arguments arguments = {}) {
        arguments.insert(arguments.begin(), GetContextForAndroid());
        return CallStatic<T>(className, method, std::move(arguments));
    }

    static JsonValue GetAndroidJavaObject_Static(std::string_view className, std::string_view field);
    static void SetAndroidVariable_Static(std::string_view className, std::string_view field, JsonValue value);
    static JsonValue GetContextForAndroid();

    static void NativeLog(const std::string& message);
    static void SetNativeLogs(bool value);
    static MaybeText GetAppDataDir();
    static MaybeText GetExternalStoragePath();
    static bool IsAppInPinnedMode();

protected:
    /// These throw when the device cannot do it.
    virtual JsonValue CallStaticMethod(std::string_view className, std::string_view method, Arguments arguments) = 0;
    virtual JsonValue GetAndroidJavaObjectStatic(std::string_view className, std::string_view field) = 0;
    virtual void SetAndroidVariableStatic(std::string_view className, std::string_view field, JsonValue value) = 0;

private:
    static bool IsEditor();
    static JsonValue TryCall(std::string_view className, std::string_view method, Arguments arguments);
};

/// Over the engine's bridge, where a static field is a method that takes its new value, or nothing to be read.
class VKAndroidNativeManager final : public AndroidNativeManager {
public:
    static void Initilize() { SetInstance(std::make_unique<VKAndroidNativeManager>()); }

private:
    JsonValue CallStaticMethod(std::string_view className, std::string_view method, Arguments arguments) override;
    JsonValue GetAndroidJavaObjectStatic(std::string_view className, std::string_view field) override;
    void SetAndroidVariableStatic(std::string_view className, std::string_view field, JsonValue value) override;
};

}  // namespace wick::plugins
