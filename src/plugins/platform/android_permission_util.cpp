/*
 * Asks the Java side about permissions and brings the answers to requests back to callbacks.
 * Simple queries are direct calls, but the longer requests first make a node, because their answer
 * arrives later as a message addressed to that node by name. When it arrives, the node is retired
 * and then the stored callback is run. The callbacks live in per-run state and not in the node, so
 * they outlast it.
 */
#include "plugins/platform/android_permission_util.h"

#include "plugins/platform/android_native_manager.h"
#include "plugins/util/json_helper.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

using Android = AndroidNativeManager;

// Both the method name given to Java and the name registered in OnCreate. If the two differed, the
// answer would find no handler.
constexpr const char* kSelectiveAnswer = "OnSelectivePermissionRequestCallback";

// One per run. The instance is set while a node waits for an answer, and is null otherwise.
struct State {
    Ref<AndroidPermissionUtil> instance;
    std::function<void(bool)> onAllRequiredPermissionGrantedCallback;
    std::function<void(const PermissionData&)> onPermissionRequestCallback;
    AndroidPermissionUtil::SelectivePermissionRequestCompleteDelegate selectivePermissionRequestCallback;
};

// The callback is a copy, because it may well install the next one.
template <class Callback, class Answer>
void Report(Callback callback, const Answer& answer) {
    // Calling an empty std::function would throw, so an answer that nobody waits for is logged
    // instead.
    if (callback) {
        callback(answer);
    } else {
        Logs::Log("AndroidPermissionUtil->>No callback is set for the answer");
    }
}

}  // namespace

// Returned by reference, so assigning to the result installs the callback and replaces the one
// before.
std::function<void(bool)>& AndroidPermissionUtil::onAllRequiredPermissionGrantedCallback() {
    return PerRun<State>().onAllRequiredPermissionGrantedCallback;
}

std::function<void(const PermissionData&)>& AndroidPermissionUtil::OnPermissionRequestCallback() {
    return PerRun<State>().onPermissionRequestCallback;
}

bool AndroidPermissionUtil::IsPermissionGranted(const std::string& permission) {
    // A failed call also gives false, so false can mean that the device could not be asked.
    return Android::CallWithActivity<bool>(Android::CLASS_UTIL, "isPermissionGranted", {permission});
}

bool AndroidPermissionUtil::IsAllPermissionsGranted(const Permissions& permissions) {
    // True for an empty list, and stops asking at the first permission that is missing.
    return std::ranges::all_of(permissions, IsPermissionGranted);
}

bool AndroidPermissionUtil::IsAnyPermissionsGranted(const Permissions& permissions) {
    // False for an empty list.
    return std::ranges::any_of(permissions, IsPermissionGranted);
}

bool AndroidPermissionUtil::IsAllRequiredPermissionsGranted() {
    return Android::CallWithActivity<bool>(CLASS_PERMISSION_MANAGER, "isAllRequiredPermissionsGranted");
}

bool AndroidPermissionUtil::IsPermissionExistInManifest(const std::string& permission) {
    // False in the editor without a call, which makes both location checks below false there too.
    return !Application::IsEditor() &&
           Android::CallWithActivity<bool>(CLASS_PERMISSION_MANAGER, "isPermissionExistInManifest", {permission});
}

bool AndroidPermissionUtil::IsLocationPermissionGranted() {
    // A permission that the manifest does not declare gives false without the second call.
    return IsPermissionExistInManifest(PERMISSION_FINE_LOCATION) && IsPermissionGranted(PERMISSION_FINE_LOCATION);
}

bool AndroidPermissionUtil::CanAskForPermission(const std::string& permission) {
    return Android::CallWithActivity<bool>(CLASS_PERMISSION_UTIL, "canAskForPermission", {permission});
}

bool AndroidPermissionUtil::CanAskPermissionRational(const std::string& permission) {
    return Android::CallWithActivity<bool>(CLASS_PERMISSION_UTIL, "canAskPermissionRational", {permission});
}

bool AndroidPermissionUtil::CanAskPermissionFromUser(const std::string& permission) {
    // The editor answers true here, the opposite of the manifest check above.
    return Application::IsEditor() ||
           Android::CallWithActivity<bool>(CLASS_PERMISSION_MANAGER, "canAskPermission", {permission});
}

bool AndroidPermissionUtil::CanAskLocationPermissionFromUser() {
    return IsPermissionExistInManifest(PERMISSION_FINE_LOCATION) && CanAskPermissionFromUser(PERMISSION_FINE_LOCATION);
}

void AndroidPermissionUtil::RequestPermissionForAndroid(const std::string& permission) {
    Android::CallWithActivity(CLASS_PERMISSION_UTIL, "askForPermission", {permission});
}

void AndroidPermissionUtil::RequestPermissionForAndroid(const std::string& permission, const std::string& rationale,
                                                        const std::string& positive, const std::string& negative,
                                                        const std::string& neutral) {
    // Unlike the shorter overload, this one goes to the general utility class and takes the
    // dialog's texts along.
    Android::CallWithActivity(Android::CLASS_UTIL, "requestForPermission",
                              {permission, rationale, positive, negative, neutral});
}

void AndroidPermissionUtil::SetInfoForPermissionCallback(const std::string& objectName, const std::string& methodName) {
    Android::CallStatic(Android::CLASS_UTIL, "setInfoForPermissionCallback", {objectName, methodName});
}

void AndroidPermissionUtil::InvokePermissioRequestCallback(const std::string& answer) {
    const auto data = ParsePermissionData(answer);
    // An empty or unreadable answer is dropped, and the callback does not hear of it.
    if (!data) return;
    Logs::Log("PermissionData: {}", JsonHelper::SerializeObject(*data));
    Report(OnPermissionRequestCallback(), *data);
}

// None for an empty text, or when one flag's text is not a bool. A flag that is absent counts as
// "false": a map with just "permission" and "isExitClicked" set to "true" gives one true flag and
// two false ones. Text that is no map is not refused at that step but read on as a null value.
std::optional<PermissionData> AndroidPermissionUtil::ParsePermissionData(const std::string& answer) {
    if (answer.empty()) return std::nullopt;
    const JsonValue map = JsonHelper::DeserializeMap(answer).value_or(JsonValue());
    PermissionData data{.permission = Util::GetValueFromDictonary(map, "permission")};
    // Pairs each key with the address of its field, so that one loop body can fill all three.
    for (const auto& [key, flag] : {std::pair{"isRationalAsked", &data.isRationalAsked},
                                    {"canShowRationalDialog", &data.canShowRationalDialog},
                                    {"isExitClicked", &data.isExitClicked}}) {
        const auto value = ParseBool(Util::GetStringFromJson(map, key, "false"));
        if (!value) return std::nullopt;
        *flag = *value;
    }
    return data;
}

void AndroidPermissionUtil::CancelOpenedDialog() {
    Android::CallStatic(Android::CLASS_UTIL, "cancelPermissionDialog");
}

void AndroidPermissionUtil::OpenAppSettings() {
    Android::CallWithActivity(Android::CLASS_UTIL, "openAppSettings");
}

// Takes the list by value, because it strikes out entries. Of three permissions, with one granted
// and one that can no longer be asked for, a single one goes to Java.
void AndroidPermissionUtil::AskOnlyOptionalPermissions(Permissions permissions) {
    // Remembered before the erasing, because a list that came in empty and one that became empty
    // are treated differently. The first still goes to Java, as an empty text, and the second ends
    // here.
    const bool hasList = !permissions.empty();
    std::erase_if(permissions, [](const std::string& permission) {
        const bool settled = IsPermissionGranted(permission) || !CanAskForPermission(permission);
        if (settled) Log::Info("Removing: {}", permission);
        return settled;
    });
    if (hasList && permissions.empty()) {
        Logs::Log("AndroidPermissionUtil.AskOnlyOptionalPermissions()->>Already Asked Once");
        // True here means that nothing is left to ask. Permissions that were refused for good may
        // be among those struck out.
        return Report(onAllRequiredPermissionGrantedCallback(), true);
    }
    // The node has to exist before the request, since the answer is sent to it as a message.
    Initialize();
    Android::CallWithActivity(CLASS_PERMISSION_MANAGER, "askOnlyOptionalPermissions",
                              {hasList ? JsonHelper::SerializeObject(permissions) : "", true});
}

void AndroidPermissionUtil::AskAndroidPermissionsOnStart() {
    // Without a callback there is nobody to tell, so the request goes to Java even when everything
    // is granted.
    if (IsAllRequiredPermissionsGranted() && onAllRequiredPermissionGrantedCallback()) {
        return Report(onAllRequiredPermissionGrantedCallback(), true);
    }
    Initialize();
    Android::CallWithActivity(CLASS_PERMISSION_MANAGER, "askPermissions");
}

void AndroidPermissionUtil::RequestSelectiveAndroidPermission(const std::string& educationalMsg,
                                                              const std::string& appSettingDialogMsg,
                                                              const std::string& permission,
                                                              SelectivePermissionRequestCompleteDelegate callback) {
    Initialize();
    // Stored before the call, so that the answer finds it. There is one slot, so a second request
    // made before the first is answered replaces its callback.
    PerRun<State>().selectivePermissionRequestCallback = std::move(callback);
    // The first two arguments tell Java which node and which message the answer goes to.
    Android::CallWithActivity(CLASS_PERMISSION_MANAGER, "askSelectivePermission",
                              {GAME_OBJECT_NAME, kSelectiveAnswer, educationalMsg, appSettingDialogMsg, permission});
}

void AndroidPermissionUtil::Initialize() {
    // OnCreate stores the instance, so nothing is assigned here. Requests made while a node is
    // waiting share it.
    if (!PerRun<State>().instance) Node::Create(GAME_OBJECT_NAME).Add<AndroidPermissionUtil>();
}

void AndroidPermissionUtil::OnCreate() {
    node().KeepAcrossScenes();
    // Keeps Initialize from making a second node of the same name.
    PerRun<State>().instance = this;
    OnMessage("OnAllRequiredPermissionGrantedCallback",
              [this](const std::string& message) { OnAllRequiredPermissionGrantedCallback(message); });
    OnMessage(kSelectiveAnswer, [this](const std::string& json) { OnSelectivePermissionRequestCallback(json); });
}

void AndroidPermissionUtil::OnAllRequiredPermissionGrantedCallback(const std::string& message) {
    Logs::Log("AndroidPermissionUtil.OnAllRequiredPermissionGrantedCallback()->>Called");
    Retire();
    // Only this exact text counts as granted. Anything else, an empty message included, reports
    // false.
    Report(onAllRequiredPermissionGrantedCallback(), message == "StartGameFromAndroid");
}

void AndroidPermissionUtil::OnSelectivePermissionRequestCallback(const std::string& json) {
    Logs::Log("AndroidPermissionUtil.OnSelectivePermissionRequestCallback()->>Called, ReceivedNativeJson: {}",
              json.empty() ? "Null" : json);
    // From here on just the per-run state and the message are used, because the node has been told
    // to go.
    Retire();
    Report(PerRun<State>().selectivePermissionRequestCallback,
           JsonHelper::DeserializeObject<std::vector<PermissionData>>(json));
}

// Before the callback, so that a request made from it gets a node of its own.
void AndroidPermissionUtil::Retire() {
    // Cleared by hand, so that the next Initialize makes a new node and does not count on this
    // one.
    PerRun<State>().instance = nullptr;
    node().Destroy();
}

}  // namespace wick::plugins
