/*
 * Answers the game's questions about permissions from one stored yes or no, and asks the player
 * through the system dialog when that is needed. The requests go through Ask, which stores the
 * answer and then runs a continuation. The continuation either sends the game a message or lets it
 * see a pause and a resume. For requestForPermission the recipient must have been set earlier by
 * setInfoForPermissionCallback.
 */
#include "device/java/java_classes.h"
#include "device/overlay/dialog.h"
#include "device/stored_json.h"
#include "engine/engine.h"
#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/android_permission_util.h"

namespace wick::device {
namespace {

using Permissions = plugins::AndroidPermissionUtil;
using Arguments = const JsonValue&;

// The manifest names one permission, and the game can do without it.
bool IsInManifest(const std::string& permission) {
    return permission == Permissions::PERMISSION_WRITE_EXTERNAL_STORAGE;
}

// The player's answer, or until there is one the device setting `storagePermission`.
bool IsGranted(const std::string& permission) {
    // Until a bool is stored the setting decides, and it defaults to true, so a new player is
    // normally not asked at all. A stored refusal counts as not granted, so the next request asks
    // again.
    const JsonValue& answer = DeviceRecord()[permission];
    return IsInManifest(permission) &&
           (answer.IsBool() ? answer.AsBool() : DeviceSettings::GetBool("storagePermission", true));
}

// Always ends in `then`, because the game waits for every answer.
void Ask(const std::string& permission, std::function<void()> then) {
    // With nothing to ask, `then` runs before Ask returns.
    if (!IsInManifest(permission) || IsGranted(permission)) return then();
    ShowDialog("Allow Wickmere to use the files on this device?", {"Allow", "Deny"},
               [permission, then = std::move(then)](const std::string& button) {
                   // Stored before `then` runs, because the continuations read it back through
                   // IsGranted. Closing the dialog with the back key gives "" and is stored as a
                   // refusal.
                   DeviceRecord().Set(permission, button == "positive");
                   then();
               });
}

JsonValue AnswerAbout(const std::string& permission) {
    // 0 and -1 are Android's PERMISSION_GRANTED and PERMISSION_DENIED.
    return JsonValue::Object{{"permission", permission}, {"grantResult", IsGranted(permission) ? 0 : -1},
                             {"isRationalAsked", false}, {"canShowRationalDialog", false},
                             {"isExitClicked", false},   {"hasAskedAlready", true}};
}

struct Recipient {
    std::string nodeName, method;
};

void RequestForPermission(Arguments arguments) {
    const std::string permission = arguments[1].AsString();
    Ask(permission, [permission] {
        // The recipient is looked up when the answer comes, so the latest one set gets it.
        AnswerByMessage(PerRun<Recipient>().nodeName, PerRun<Recipient>().method, AnswerAbout(permission).Dump());
    });
}

void AskSelectivePermission(Arguments arguments) {
    const std::string permission = arguments[5].AsString();
    // Here the recipient comes with the call and is kept in the callback, so later calls cannot
    // redirect the answer.
    Ask(permission, [permission, to = Recipient{arguments[1].AsString(), arguments[2].AsString()}] {
        AnswerByMessage(to.nodeName, to.method, JsonValue().Push(AnswerAbout(permission)).Dump());
    });
}

void LetTheGameStart() {
    AnswerByMessage(Permissions::GAME_OBJECT_NAME, "OnAllRequiredPermissionGrantedCallback", "StartGameFromAndroid");
}

}  // namespace

void InstallPermissions() {
    const auto isInManifest = [](Arguments arguments) { return IsInManifest(arguments[1].AsString()); };
    JavaClass(plugins::AndroidNativeManager::CLASS_UTIL)
        .Method("isPermissionGranted", [](Arguments arguments) { return IsGranted(arguments[1].AsString()); })
        .Method("requestForPermission", RequestForPermission)
        .Method("setInfoForPermissionCallback",
                [](Arguments to) {
                    PerRun<Recipient>() = {to[0].AsString(), to[1].AsString()};
                })
        .Method("cancelPermissionDialog", CancelDialog);
    JavaClass(Permissions::CLASS_PERMISSION_UTIL)
        .Method("canAskForPermission", isInManifest)
        .Method("canAskPermissionRational", [] { return false; })
        .Method("askForPermission", [](Arguments arguments) { Ask(arguments[1].AsString(), LeaveAndComeBack); });
    JavaClass(Permissions::CLASS_PERMISSION_MANAGER)
        .Method("isAllRequiredPermissionsGranted", [] { return true; })
        .Method("isPermissionExistInManifest", isInManifest)
        .Method("canAskPermission", isInManifest)
        .Method("askPermissions", LetTheGameStart)
        .Method("askOnlyOptionalPermissions", LetTheGameStart)
        .Method("askSelectivePermission", AskSelectivePermission);
}

}  // namespace wick::device
