#pragma once

#include "menus/theme/page.h"

namespace wick::game {

/// Gives a match-end screen the camera button and its two pop-ups. Call it last, so that they lie on top.
void AddScreenshotButton(const theme::Page& page);

}  // namespace wick::game
