#pragma once

#include <array>

#include "engine/scene/node.h"

namespace wick::ui {
class Image;
}

namespace wick::game {

/// An older toss panel of two picture buttons. No scene carries it, and whoever does must call Update1 every frame.
class TossManagerForNewUI : public Component {
public:
    static Ref<TossManagerForNewUI> Instance();

    void Update1();

    bool ShowPlayerTossSelectionScreen = false;
    bool OpponentSelectbatting = false, OpponentSelectBowling = false;

    std::array<Ref<ui::Image>, 2> TossButton;  // batting, bowling; each has a TouchArea
    Ref<ui::Image> OpponentSelectOption;
    Ref<Node> MainTossScreen, PlayerWonOption, PlayerLoseOtion;

private:
    void OnFirstFrame() override;
    void ShowResult();
    void ReadTouch();
};

}  // namespace wick::game
