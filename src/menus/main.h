#pragma once

#include <memory>

#include "engine/engine.h"
#include "menus/ui_menu_controller.h"

namespace wick::game {

/// The root of the interface, kept for the whole run.
class Main : public Component {
public:
    static Ref<Node> Canvas();
    static UIMenuController& MyUiMenuControl() { return *SharedController(); }
    static const std::shared_ptr<UIMenuController>& SharedController();

    /// For a button that opens a screen.
    static void ButtonPressed(UIState::MState state);
    /// For every screen's Back button.
    static void BackButton_Pressed();

    /// Merges the downloaded or packed localisation tables.
    static void RefreshOnlineLocalizationData();

    Ref<Node> m_CanvasRef;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace wick::game
