#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/scene/component.h"
#include "plugins/util/text.h"

namespace wick::plugins {

/// The device's answer about one permission.
struct PermissionData {
    MaybeText permission;
    bool isRationalAsked = false;
    bool isExitClicked = false;
    MaybeText displayableName, name;
    bool hasAskedAlready = false;
    bool isRequired = false;
    bool canShowRationalDialog = false;

    RECORD_FIELDS(permission, isRationalAsked, isExitClicked, displayableName, name, hasAskedAlready, isRequired,
                  canShowRationalDialog)
};

/// Runtime permissions. A request that is answered by message makes a node to take the answer, which then goes.
class AndroidPermissionUtil final : public Component {
public:
    static constexpr const char* GAME_OBJECT_NAME = "VKPermissionPluginObject";
    static constexpr const char* CLASS_PERMISSION_UTIL = "plugins.utilities.PermissionUtil";
    static constexpr const char* CLASS_PERMISSION_MANAGER = "plugins.permission.PermissionManager";
    static constexpr const char* PERMISSION_WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_CAMERA = "android.permission.CAMERA";
    static constexpr const char* PERMISSION_RECORD_AUDIO = "android.permission.RECORD_AUDIO";
    static constexpr const char* PERMISSION_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
    static constexpr const char* PERMISSION_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";

    using Permissions = std::vector<std::string>;
    using SelectivePermissionRequestCompleteDelegate =
        std::function<void(const std::optional<std::vector<PermissionData>>&)>;

    /// Assign to these. They stay set after they have been called.
    static std::function<void(bool granted)>& onAllRequiredPermissionGrantedCallback();
    static std::function<void(const PermissionData&)>& OnPermissionRequestCallback();

    static bool IsPermissionGranted(const std::string& permission);
    static bool IsAllPermissionsGranted(const Permissions& permissions);
    static bool IsAnyPermissionsGranted(const Permissions& permissions);
    static bool IsAllRequiredPermissionsGranted();
    static bool IsPermissionExistInManifest(const std::string& permission);
    static bool IsLocationPermissionGranted();
    static bool CanAskForPermission(const std::string& permission);
    static bool CanAskPermissionRational(const std::string& permission);
    static bool CanAskPermissionFromUser(const std::string& permission);
    static bool CanAskLocationPermissionFromUser();

    /// No answer comes: test the permission again later.
    static void RequestPermissionForAndroid(const std::string& permission);
    /// The answer goes where SetInfoForPermissionCallback said, whose handler passes it to
    /// InvokePermissioRequestCallback.
    static void RequestPermissionForAndroid(const std::string& permission, const std::string& rationale,
                                            const std::string& positive, const std::string& negative,
                                            const std::string& neutral);
    static void SetInfoForPermissionCallback(const std::string& objectName, const std::string& methodName);
    static void InvokePermissioRequestCallback(const std::string& answer);
    static std::optional<PermissionData> ParsePermissionData(const std::string& answer);
    static void CancelOpenedDialog();
    static void OpenAppSettings();

    /// These two answer through onAllRequiredPermissionGrantedCallback. No list means all that are optional.
    static void AskOnlyOptionalPermissions(Permissions permissions = {});
    static void AskAndroidPermissionsOnStart();
    static void RequestSelectiveAndroidPermission(const std::string& educationalMsg,
                                                  const std::string& appSettingDialogMsg, const std::string& permission,
                                                  SelectivePermissionRequestCompleteDelegate callback);

private:
    static void Initialize();
    void OnCreate() override;
    void OnAllRequiredPermissionGrantedCallback(const std::string& message);
    void OnSelectivePermissionRequestCallback(const std::string& json);
    void Retire();
};

}  // namespace wick::plugins
