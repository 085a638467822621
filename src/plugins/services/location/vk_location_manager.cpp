/*
 * Answers the game's request for location permission and service, and remembers the last usable
 * place. On Android a request goes through the permission question and then, if needed, the
 * reader's service question; on iOS native messages end it. These routes meet in one function,
 * which hands the current service and permission states to the stored callback. The callback, the
 * reader and the last place live in one per-run record, so a request stores its callback before it
 * asks anything.
 */
#include "plugins/services/location/vk_location_manager.h"

#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/android_permission_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/util/json_helper.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

using Permissions = AndroidPermissionUtil;

struct State {
    Ref<VKLocationManager> instance;
    std::unique_ptr<LocationReader> reader = std::make_unique<LocationReader>();
    VKLocation lastKnownLocation;
    VKLocationManager::OnAnswer callbackToGame;
    // Set while Android's service question is open, so that a resume can answer the game before
    // the native message does.
    bool isLocationServiceAsked = false;
};

bool IsAndroidDevice() {
    const Plateform platform = DeviceInfoManager::GetPlatform();
    return platform == Plateform::Android || platform == Plateform::Amazon;
}

// Without a reader both queries report true, so in the editor a request is answered with (true,
// true).
bool HasReader() {
    return !Application::IsEditor() && (IsAndroidDevice() || DeviceInfoManager::GetPlatform() == Plateform::IOS);
}

// The stored callback is emptied before it runs, so a request is answered at most once, and a new
// request made from inside the callback keeps its own.
void CallGameCallback() {
    CallBack(std::exchange(PerRun<State>().callbackToGame, {}),
             "VKLocationManager.CallGameCallback()->>Callback is null", VKLocationManager::IsLocationServiceEnabled(),
             VKLocationManager::IsLocationPermissionGranted());
}

void OnAndroidPermissionAnswer(const std::optional<std::vector<PermissionData>>& entries) {
    const bool isNamed = entries && std::ranges::any_of(*entries, [](const PermissionData& entry) {
                             Logs::Log("VKLocationManager.RequestLocationPermission_Callback()->>Permission: {}",
                                       entry.permission.value_or(""));
                             return entry.permission == Permissions::PERMISSION_FINE_LOCATION;
                         });
    // Being named in the answer is not enough: the grant itself is queried separately. A missing
    // list, or one without the fine location, counts as refused.
    const bool granted = isNamed && Permissions::IsPermissionGranted(Permissions::PERMISSION_FINE_LOCATION);
    Logs::Log("VKLocationManager.AskForLocationPermission()->>Is location permission granted{}", ToText(granted));
    if (granted)
        AndroidNativeManager::CallWithActivity("plugins.location.VKFuseLocationService", "startLocationUpdates");

    // The service is asked for only when it is off and the permission is granted. Both states come
    // from the reader: the library's own says false twice, so the game gets (false, false) here
    // even after a grant.
    if (VKLocationManager::IsLocationServiceEnabled() || !VKLocationManager::IsLocationPermissionGranted()) {
        return CallGameCallback();
    }
    // Set before the call, because an answer that arrives during it clears the flag; set
    // afterwards, it would stay on.
    PerRun<State>().isLocationServiceAsked = true;
    PerRun<State>().reader->AskForLocationService();
}

void OnIOSLocationPermissionNativeCallback(const std::string& /*msg*/) {
    if (Application::Platform() == RuntimePlatform::IPhone) return CallGameCallback();
    Logs::Log("VKLocationManager.OnIOSLocationPermissionNativeCallback()->>Unknown Platform: {}",
              Application::Platform());
}

void OnLocationServiceNativeCallback(const std::string& /*msg*/) {
    if (Application::Platform() == RuntimePlatform::Android) {
        PerRun<State>().isLocationServiceAsked = false;
        CallGameCallback();
    } else if (Application::Platform() != RuntimePlatform::IPhone) {
        Logs::Log("VKLocationManager.OnLocationServiceNativeCallback()->>Unknown Platform");
    } else if (!VKLocationManager::IsLocationServiceEnabled()) {
        CallGameCallback();  // with the service on, the permission's message is still to come
    }
}

}  // namespace

void VKLocationManager::Initialize() {
    auto& instance = PerRun<State>().instance;
    if (!instance) instance = Node::Create("VKLocationManager").Add<VKLocationManager>();
}

void VKLocationManager::SetReader(std::unique_ptr<LocationReader> reader) {
    PerRun<State>().reader = std::move(reader);
}

void VKLocationManager::OnCreate() {
    node().KeepAcrossScenes();
    OnMessage("OnIOSLocationPermissionNativeCallback", OnIOSLocationPermissionNativeCallback);
    OnMessage("OnLocationServiceNativeCallback", OnLocationServiceNativeCallback);
}

void VKLocationManager::OnPause(bool paused) {
    if (paused || !PerRun<State>().instance) return;
    // Whichever of the resume and the native message comes first takes the callback, and the other
    // finds it empty.
    if (Application::Platform() == RuntimePlatform::Android && PerRun<State>().isLocationServiceAsked)
        CallGameCallback();
    GetUserLocation();
}

void VKLocationManager::AskForLocationPermissionAndService(const LocationPopupParams& popupMessagesParams,
                                                           OnAnswer callback) {
    // The node must exist before anything is asked, as the native answers are messages to it.
    Initialize();
    PerRun<State>().callbackToGame = std::move(callback);
    if (Application::IsEditor()) return CallGameCallback();
    if (!IsAndroidDevice()) return;  // a native message answers
    const std::string& text = popupMessagesParams.permissionDisabledMsg;
    Permissions::RequestSelectiveAndroidPermission(text, text, Permissions::PERMISSION_FINE_LOCATION,
                                                   OnAndroidPermissionAnswer);
}

bool VKLocationManager::IsLocationPermissionGranted() {
    return !HasReader() || PerRun<State>().reader->IsLocationPermissionGranted();
}

bool VKLocationManager::IsLocationServiceEnabled() {
    return !HasReader() || PerRun<State>().reader->IsLocationServiceEnabled();
}

VKLocation VKLocationManager::GetUserLocation() {
    Initialize();
    State& state = PerRun<State>();
    const MaybeText json = Application::IsEditor() ? std::nullopt : state.reader->GetUserLastKnownLocation();
    if (!IsEmpty(json)) Logs::Log("VKLocationManager.GetUserLocation()->>Location Received from Native: {}", *json);
    const auto place = JsonHelper::DeserializeObject<VKLocation>(json);
    // Unreadable JSON or a place at (0, 0) leaves the earlier place standing. One non-zero
    // coordinate is enough: latitude 0 with longitude 32.5 is kept.
    if (place && (place->latitude != 0 || place->longitude != 0)) state.lastKnownLocation = *place;
    return state.lastKnownLocation;
}

}  // namespace wick::plugins
