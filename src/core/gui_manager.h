#pragma once

#include <span>
#include <string>

#include "engine/engine.h"

namespace wick::game {

// The host of the game's main loop: on every GUI event it runs the current game state's handler, and it owns the
// loading screen.
class GUIManager : public Component {
public:
    Ref<Node> m_LoadingObject;
    Ref<Node> m_LoadingBgDay;
    Ref<Node> m_LoadingBgNight;
    int loadingIndex = 0;  // of the tip on show
    int counterforLoading = 0;
    int msgIndex = 0;
    std::string LoadingText;

    static Ref<GUIManager> SharedInstance();
    static std::span<const char* const> LoadingTips_msg();

    void ActiveLoadingObjects(bool active);

    const char* LoadingMessage() const;
    void displayMessage();
    void ShowLoadingAnim();

private:
    void OnGui() override;

    void DrawLoadingScreen();

    float secToLoad = 0;
    int Count = 0;
};

}  // namespace wick::game
