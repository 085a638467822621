#pragma once

#include "engine/engine.h"

namespace wick::ui {
class Toggle;
}

namespace wick::game {

/// Turns a menu toggle that is switched on into the action of its kind.
class ToggleHandler : public Component {
public:
    enum class ToggleType {
        NONE,
        OVERS,
        DIFFICULTY,
        SETTINGS,
        HELP,
        ABOUTUS,
        CREDITS,
        STORE_BATTING,
        STORE_BOWLING,
        STORE_COINS,
        PAUSE_RESUME,
        PAUSE_HELP,
        PAUSE_SCOREBOARD,
        PAUSE_STORE,
        PAUSE_MAINMENU,
        WQM_MATCH,
        ZQP_MATCH,
    };

    /// Binds itself to the toggle of its node, passing `index` at every change.
    explicit ToggleHandler(ToggleType type, int index = 0) : m_toggletype(type), index_(index) {}

    /// Raised when a pool's toggle is switched on.
    static Event<>& OnTournamentTypeChanged();

    /// Acts on the toggle's present state. It is silent while its node is inactive.
    void OnValueChange(int index);
    /// Sets the toggle and runs `OnValueChange(0)` with the node hidden, so without a sound. Switched on, it is shown.
    void SetSilently(bool on);
    ui::Toggle& toggle() const;
    /// The toggle's plain face, which is hidden while it is on.
    void ShowImage(bool shown);

    ToggleType m_toggletype;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Act(int index);

    int index_;
};

}  // namespace wick::game
