#pragma once

#include "engine/base/named_enum.h"
#include "engine/scene/node.h"

namespace wick::game {

NAMED_ENUM(TUTORIAL, NONE, TAP_TO_CONTINUE, BALL_CURSOR, BOWLING_SPEED, BOWLING_DIRECTION, BOWLING_SIDE_CHANGE,
           FIELD_POSITION_LEFT, FIELD_POSITION_RIGHT, BATTING_LEFT_ARROW, BATTING_RIGHT_ARROW, BATTING_LOFT,
           BATTING_SWIPE_CONTROL);

/// An older help overlay in the immediate-mode layer, one hint at a time. Nothing selects a hint at present.
class Tutorial : public Component {
public:
    static Ref<Tutorial> SharedInstance() { return FindShared<Tutorial>(); }

    void ShowHelpFor1(TUTORIAL hint);
    /// For every GUI event.
    void TutorialGUI() const;

    TUTORIAL currentTutorial = TUTORIAL::NONE;
    bool showTutorial = false;
    Color color = Color::Bytes(255, 68, 26);

private:
    struct Hint;
    const Hint* shown = nullptr;
};

}  // namespace wick::game
