/*
 * Serves the game's general Android calls: files, log, language, toasts, dialogs and shortcuts.
 * External storage is a folder inside the data folder, and names that would lead out of it are
 * refused. The two functions shared with other Java classes, AnswerByMessage and LeaveAndComeBack,
 * work through Threads::Post, so the game is not called back from inside its own call.
 */
#include "device/java/java_classes.h"
#include "device/overlay/dialog.h"
#include "device/overlay/toast.h"
#include "device/stored_json.h"
#include "engine/scene/world.h"
#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/vk_native_shortcut_icon_util.h"
#include "plugins/root/plugins_manager.h"

namespace wick::device {
namespace {

using Android = plugins::AndroidNativeManager;
using Arguments = const JsonValue&;

std::filesystem::path ExternalFolder() {
    return Application::DataFolder() / "external";
}

// What the library keeps on external storage is small: a tester's file, a few flags. A file past the stores' bound is
// none of that, and is not read.
JsonValue ReadExternal(Arguments arguments) {
    const std::string& name = arguments[1].AsString();
    // A refused name gets the same null as a missing file.
    if (!StaysInsideFolder(name)) return JsonValue();
    const std::filesystem::path file = ExternalFolder() / name;
    FileBytes read = ReadPlainFile(file, kLargestStore);
    // A missing file is an ordinary case and stays out of the log, while any other failure leaves
    // a warning. The game gets null either way.
    if (!read.bytes && !read.status.IsMissing()) Log::Warning("Cannot read {}: {}", file.string(), read.status.Cause());
    return read.bytes ? JsonValue(std::move(*read.bytes)) : JsonValue();
}

JsonValue WriteExternal(Arguments arguments) {
    const std::string& name = arguments[0].AsString();
    // The name is checked first, so nothing is written for a refused one. Success answers with the
    // full path, failure with null.
    const bool written = StaysInsideFolder(name) && WriteFileSafely(ExternalFolder() / name, arguments[1].AsString());
    return written ? JsonValue((ExternalFolder() / name).string()) : JsonValue();
}

const char* LanguageCode(Arguments arguments) {
    constexpr std::pair<std::string_view, const char*> kCodes[] = {
        {"Arabic", "ar"},  {"Bengali", "bn"}, {"Chinese", "zh"},  {"French", "fr"},     {"German", "de"},
        {"Hindi", "hi"},   {"Italian", "it"}, {"Japanese", "ja"}, {"Portuguese", "pt"}, {"Russian", "ru"},
        {"Spanish", "es"}, {"Tamil", "ta"},   {"Urdu", "ur"},
    };
    for (const auto& [language, code] : kCodes) {
        // Case does not matter, so "HINDI" gives "hi". A language without an entry, such as
        // "Korean", falls through to "en". The codes are string literals, so the pointer stays
        // valid after the return.
        if (EqualsIgnoreCase(language, arguments[0].AsString())) return code;
    }
    return "en";
}

void ShowGameDialog(Arguments arguments) {
    // The order follows DialogButtons: positive, negative, neutral. A cancelled dialog also sends
    // its message, with an empty text.
    ShowDialog(arguments[1].AsString(), {arguments[2].AsString(), arguments[3].AsString(), arguments[4].AsString()},
               [](const std::string& button) {
                   AnswerByMessage(plugins::PluginsManager::NAME_VK_PLUGINS_MANAGER, "OnAndroidNativeDialogClicked",
                                   button);
               });
}

void SetShortcut(Arguments arguments) {
    // This goes to the device record, whereas the clicked shortcut is read from the device
    // settings under the same key. A new shortcut replaces the earlier one whole.
    DeviceRecord().Set(
        "shortcut",
        JsonValue::Object{
            {"data", arguments[1]}, {"title", arguments[2]}, {"subTitle", arguments[3]}, {"image", arguments[4]}});
}

}  // namespace

void AnswerByMessage(std::string nodeName, std::string method, std::string text) {
    // The strings move into the closure, because the caller's own may be gone when it runs.
    Threads::Post([nodeName = std::move(nodeName), method = std::move(method), text = std::move(text)] {
        SendMessage(nodeName, method, text);
    });
}

void LeaveAndComeBack() {
    Threads::Post([] {
        // Pause must come before resume, so that the game ends up running. Both happen in one
        // posted call, and the world hears of each before the other listeners, the speakers among
        // them.
        for (const bool paused : {true, false}) {
            World::Current().NotifyPause(paused);
            Application::PauseChanged()(paused);
        }
    });
}

void InstallUtilities() {
    JavaClass(Android::CLASS_UTIL)
        .Accepts("setContext")
        .Accepts("setDebugFlag")
        .Method("printLog", [](Arguments line) { Log::Info(line[0].AsString() + line[1].AsString()); })
        .Method("getAppDataDir", [] { return Application::DataFolder().string(); })
        .Method("getExternalStoragePath", [] { return ExternalFolder().string(); })
        .Method("readFileFromExternalStorage", ReadExternal)
        .Method("writeFileInExternalStorage", WriteExternal)
        .Method("isAppInPinnedMode", [] { return false; })
        .Method("getLanguageCode", LanguageCode)
        .Method("showToast", [](Arguments toast) { ShowToast(toast[1].AsString(), toast[2].AsInt() != 0); })
        .Method("openAppSettings", [] {
            Log::Info("A desktop has no settings page for the application");
            LeaveAndComeBack();
        });
    JavaClass(Android::CLASS_ANDROID_DIALOG_UTIL).Method("showDialog", ShowGameDialog);
    JavaClass(plugins::VKNativeShortcutIconUtil::kJavaClass)
        .Method("setDynamicShortcut", SetShortcut)
        .Method("getClickedShortIconId", [] { return DeviceSettings::Get("shortcut"); })
        .Method("resetClickedShortIconValueInPref", [] { DeviceSettings::Set("shortcut", ""); });
    JavaClass("plugins.location.VKFuseLocationService").Accepts("startLocationUpdates");
}

}  // namespace wick::device
