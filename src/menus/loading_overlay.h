#pragma once

#include "engine/ui/ui.h"

namespace wick::game {

class GUIManager;

/// Works the loading view: a ring that fills again and again, and a tip that changes.
class SplashLoadingZevudoVevodev : public Component {
public:
    Ref<ui::Image> TAVO;  // the ring
    float Speed = 1;      // rings a second
    Ref<ui::Text> m_tips;

private:
    void OnEnable() override { StartRoutine(ShowTips()); }
    void OnUpdate() override;
    Routine ShowTips();
};

/// Lays the loading view out under `root`, and gives it to the manager if there is one.
void LayOutLoadingOverlay(Node& root, GUIManager* manager = nullptr);

}  // namespace wick::game
