#pragma once

// The match reads the touches that no control took as well as the HUD's buttons, and leaves only certain parts of the
// screen to the HUD. Those parts are given on the stretched 960 by 640 screen, so what must lie in them is placed on it
// too.

#include "menus/gui.h"
#include "menus/theme/view.h"

namespace wick::game {

/// Centres the view on a point of the 960 by 640 screen. Its parent must fill the window.
inline theme::View AtScreenPoint(const theme::View& view, Vec2 point, Vec2 size) {
    view.At(theme::Centre, 0, 0, size.x, size.y);
    view.box().anchorMin = view.box().anchorMax = {point.x / gui::kWidth, point.y / gui::kHeight};
    return view;
}

/// The look of the loft button, which the batting lesson shows too. Its "On" child is hidden.
theme::View AddLoftFace(const theme::View& screen, std::string name);

/// Where an arrow that moves the batsman lies; `side` is -1 for the left one and 1 for the right. In a window of any
/// shape the left one clears the loft button and the hand that the batting lesson lays on it, and the right one the
/// picture of the loft that the lesson shows once it has been switched on.
constexpr Vec2 StanceArrowPoint(float side) {
    return {gui::kWidth / 2 + side * 320, 410};
}

}  // namespace wick::game
