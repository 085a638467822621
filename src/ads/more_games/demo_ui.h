#pragma once

#include "engine/ui/image.h"

namespace wick::game {

/// The least that a screen needs to offer more games: a button that wears a game's icon and opens the carousel.
class DemoUI final : public Component {
public:
    /// For the button's click.
    static void Show();

    Ref<ui::Image> buttonImage;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGamesRead();
    void ChangeIcon();
};

}  // namespace wick::game
