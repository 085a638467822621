#pragma once

#include <string>
#include <vector>

#include "core/mb_singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "plugins/platform/android_permission_util.h"
#include "plugins/platform/android_util.h"

namespace wick::game {

// Explains why the game wants the storage permission.
class MarshmallowPopUp : public Component {
public:
    Ref<ui::Text> Popup_Desc, Yesbtn_label;
    Ref<ui::Button> Yes_btn;

    void HidePopUp() { node().SetActive(false); }
    void OnNobtnClick() { Application::Quit(); }
    static void GoToAppSettings();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
};

// The third scene. It goes on to the home scene after a second, with the permission or without it.
class MarshMallowManager : public MBSingleton<MarshMallowManager> {
public:
    static constexpr char kTypeName[] = "MarshMallowManager";

    std::string GameName = "Wickmere";
    Ref<MarshmallowPopUp> m_marshmallowpopup;
    std::vector<Ref<Node>> Loading;

    void ProceedToGamePlay();
    void AskPermission(const std::string& permission);
    void ShowAppSettings();
    static void onDialogClicked(plugins::DialogButton button);
    static void OnPermissionStatus(const plugins::PermissionData& data);

private:
    // A second visit, after the player has been to the device's settings, follows the destruction of the first.
    void OnCreate() override { Initialize(); }
    void OnFirstFrame() override { ProceedToGamePlay(); }
    void OnPause(bool paused) override;
    static void DelayLoad();

    bool proceeding_ = false;
};

// Shows the loading text exactly while the pop-up is hidden.
class CheckIfMarshamalowThere : public Component {
public:
    Ref<Node> MarshmalowThere, LoadingText;

private:
    void OnUpdate() override { LoadingText->SetActive(!MarshmalowThere->IsActive()); }
};

// Builds the third scene's components and their look.
void LayOutPermissionScreen(Node& root);

}  // namespace wick::game
