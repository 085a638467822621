#pragma once

// Small components for dressing a menu scene. No scene holds one at present.

#include "core/game_states.h"
#include "engine/engine.h"

namespace wick::ui {
class Text;
}

namespace wick::game {

/// A findable holder of the menu canvas's main parts.
class CanvasController : public Component {
public:
    static Ref<CanvasController> SharedInstance() { return FindShared<CanvasController>(); }

    Ref<Node> CommonBGObject, MainMenuObject, InfoObject, HelpObject;
    Ref<ui::Text> MainMenuCoinsLabel;
};

/// Shows the menu's player model only in the main menu.
class ShowPlayerAndMenu : public Component {
public:
    static Ref<ShowPlayerAndMenu> Instance();

    void CheckMenuPlayerToShingaowOrNot();

    Ref<Node> Player;
    GAME_STATE GameCurrentState = GAME_STATE::NONE;

private:
    void OnCreate() override;
};

/// Removes a firework's node once it has burnt out.
class FireWorkDestroy : public Component {
    void OnFirstFrame() override;
};

}  // namespace wick::game
