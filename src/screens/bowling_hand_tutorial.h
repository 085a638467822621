#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"

namespace wick::ui {
class Text;
}

namespace wick::game {

/// The bowling lesson: for a new player's first deliveries it points at the cursor, the pace bar and the spin in turn.
class BowlingHandTutorial : public Component {
public:
    static Ref<BowlingHandTutorial> instance();

    bool IstutorialOn() const { return NoOfTimeTut < MaxTimeToShowTut && StartTut; }

    bool StartTut = false;
    int MaxTimeToShowTut = 2;
    int NoOfTimeTut = 0;  // deliveries taught

    // Given by the scene.
    Ref<Node> hints;  // all that the lesson shows lies under it
    Ref<Node> MarkerTut, PowerTut, DirTut, TextBox;
    Ref<ui::Text> TutorialText;
    std::array<std::string, 3> textForTut;  // cursor, pace, spin

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void PointAt(int step);
    void CountDelivery();

    bool OncePerBallThrown = false;  // this delivery is still to be counted
};

}  // namespace wick::game
