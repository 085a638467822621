/*
 * Runs the storage permission screen and moves on to the home scene. On their first frames the
 * manager and the pop-up can both call ProceedToGamePlay, which schedules the load once. When the
 * permission can no longer be asked for, ShowAppSettings turns the pop-up's button into a way to
 * the device's settings. A per-run flag remembers that visit, and OnPause acts on it when the game
 * returns.
 */
#include "core/marsh_mallow_manager.h"

#include "core/navigation.h"
#include "core/scene_names.h"
#include "plugins/plugins.h"

namespace wick::game {
namespace {

using Permissions = plugins::AndroidPermissionUtil;

constexpr float kLoadingSeconds = 1;
constexpr const char* kStorage = Permissions::PERMISSION_WRITE_EXTERNAL_STORAGE;

// Kept per run rather than in a component, so the flag outlasts the scene's objects.
struct SettingsVisit {
    bool hasUserGoneToSettings = false;
};

}  // namespace

void MarshmallowPopUp::OnFirstFrame() {
    const auto manager = MarshMallowManager::Instance();
    Yes_btn->onClick.Clear();
    Yesbtn_label->text = "OK";
    Popup_Desc->text =
        fmt::format("To play {} we need to access the following - \nSTORAGE: For saving game data & progression.",
                    manager->GameName);

    // With the permission granted, the pop-up is hidden again by ProceedToGamePlay.
    if (Permissions::IsPermissionGranted(kStorage)) return manager->ProceedToGamePlay();
    node().SetActive(true);
    // Comes after the default texts above, because ShowAppSettings overwrites them.
    if (!Permissions::CanAskForPermission(kStorage)) manager->ShowAppSettings();
}

void MarshmallowPopUp::OnUpdate() {
    if (Input::BackKeyDown()) ShowToast("Back key will not work on this screen");
}

void MarshmallowPopUp::GoToAppSettings() {
    PerRun<SettingsVisit>().hasUserGoneToSettings = true;
    Permissions::OpenAppSettings();
}

void MarshMallowManager::ProceedToGamePlay() {
    for (const auto& object : Loading) object->SetActive(true);
    if (Permissions::IsPermissionGranted(kStorage)) m_marshmallowpopup->HidePopUp();
    // The flag is set by the first call, so a second one cannot start another timer and load the
    // home scene twice.
    if (!std::exchange(proceeding_, true)) CallAfter(kLoadingSeconds, DelayLoad);
}

void MarshMallowManager::DelayLoad() {
    Log::Error("####Delay Load");
    Scenes::LoadAsync(scene::kHome);
}

void MarshMallowManager::AskPermission(const std::string& permission) {
    Log::Info("Ask Permision");
    if (Permissions::IsPermissionGranted(permission))
        ProceedToGamePlay();
    else if (Permissions::CanAskForPermission(permission))
        Permissions::RequestPermissionForAndroid(permission);
    else
        ShowAppSettings();
}

void MarshMallowManager::ShowAppSettings() {
    Log::Info("Show Appsettings");
    MarshmallowPopUp& popUp = *m_marshmallowpopup;
    popUp.node().SetActive(true);
    // Without this, each repeated call would add one more handler to the same button.
    popUp.Yes_btn->onClick.Clear();
    popUp.Yes_btn->onClick.Add(MarshmallowPopUp::GoToAppSettings);
    popUp.Yesbtn_label->text = "App Settings";
    // The button has already changed by now; only the instructions are left out when access is
    // granted.
    if (Permissions::IsPermissionGranted(kStorage)) return;
    popUp.Popup_Desc->text = fmt::format(
        "To play {0}, please go to \nSettings - Apps -{0}- Permissions \nto grant access to Storage Permission: "
        "\nPhotos / Media / Files",
        GameName);
}

void MarshMallowManager::onDialogClicked(plugins::DialogButton button) {
    if (button == plugins::DialogButton::NEGATIVE) Application::Quit();
    if (button == plugins::DialogButton::POSITIVE) MarshmallowPopUp::GoToAppSettings();
}

void MarshMallowManager::OnPermissionStatus(const plugins::PermissionData& data) {
    plugins::VKPluginsLogs::Log("CbPermissionStatus->>Called, data: " + ToJson(data).Dump());
}

void MarshMallowManager::OnPause(bool paused) {
    // The order matters: while pausing, the first test ends the condition and the flag survives.
    // On the return it is read and cleared together, so one visit to the settings is handled once.
    if (paused || !std::exchange(PerRun<SettingsVisit>().hasUserGoneToSettings, false)) return;
    // Starts again from the first scene if the player granted access; otherwise the current scene
    // simply continues.
    if (Permissions::IsPermissionGranted(kStorage)) Scenes::Load(0);
}

}  // namespace wick::game
