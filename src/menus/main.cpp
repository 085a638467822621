/*
 * Holds the root of the interface: the canvas, the menu controller and the loading of the
 * localisation tables. OnCreate puts the first two into per-run state, where the static functions
 * find them, so those functions belong after it. Screens change through that one controller, by
 * ButtonPressed and BackButton_Pressed.
 */
#include "menus/main.h"

#include "ads/vk_iron_source_manager.h"
#include "engine/ui/localisation.h"
#include "menus/pop_up_manager.h"
#include "plugins/plugins.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

constexpr std::string_view kPackedTables = "VarnockGamesData/game_variable_api_files/cdn_files/";
constexpr std::string_view kTables[] = {"localization/LocalizationCSV", "localization/LocalizationLiteCSV"};

struct Root {
    Ref<Node> m_Canvas;
    std::shared_ptr<UIMenuController> controller = std::make_shared<UIMenuController>();
};

// Falls back to the packed file when the first source is missing or empty. If both fail, the
// result is an empty string.
std::string ReadTable(std::string_view name) {
    std::string text = plugins::PluginsManager::GetFileData(fmt::format("{}.csv", name)).value_or("");
    if (text.empty()) text = Assets::Read(fmt::format("{}{}", kPackedTables, name)).value_or("");
    return text;
}

}  // namespace

Ref<Node> Main::Canvas() {
    return PerRun<Root>().m_Canvas;
}

const std::shared_ptr<UIMenuController>& Main::SharedController() {
    return PerRun<Root>().controller;
}

void Main::ButtonPressed(UIState::MState state) {
    MyUiMenuControl().SetMenuState(state, true);
}

void Main::BackButton_Pressed() {
    // An open pop-up takes the key for itself, and the screen under it stays.
    if (PopUpManager::IsPopUpActive()) return PopUpManager::instance()->OnBackKeyPressed();

    PlayUiSound(eSoundName::back_sfx);
    PlayUiSound(eSoundName::Transition_sfx);
    // This goes before the change of screen, because the screen that returns may load a banner of
    // its own.
    VKIronSourceManager::DestroyBannerAd();
    MyUiMenuControl().ReturnToPreviousState();
}

void Main::RefreshOnlineLocalizationData() {
    // The packed terms go in first, so that a damaged or partial download leaves every text readable.
    for (std::string_view table : kTables) {
        ui::localisation::Merge(Assets::Read(fmt::format("{}{}", kPackedTables, table)).value_or(""));
    }
    for (std::string_view table : kTables) {
        if (const auto error = ui::localisation::Merge(ReadTable(table))) {
            return Log::Error("The localisation table {} is damaged: {}", table, *error);
        }
    }
    ui::localisation::Relocalise();
}

void Main::OnCreate() {
    // Replaces the whole Root, which also makes a new controller, so nothing set on an earlier one
    // carries over.
    PerRun<Root>() = {m_CanvasRef};
    RefreshOnlineLocalizationData();
    node().KeepAcrossScenes();
}

void Main::OnFirstFrame() {
    ui::localisation::SetLanguage("French");
}

}  // namespace wick::game
