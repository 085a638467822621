#pragma once

#include "menus/pop_up_base.h"

namespace wick::game {

class ToggleHandler;

/// Holds the clock at a standstill for as long as it shows.
class PauseMenu : public PopUpScreen {
public:
    static Ref<PauseMenu> instance();

    void OnResumeClicked();
    void OnHelpClicked();
    void OnScoreboardClicked();
    void OnStoreClicked();
    void OnMainMenuClicked(Ref<ToggleHandler> toggle);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
};

}  // namespace wick::game
