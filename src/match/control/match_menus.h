#pragma once

#include "core/navigation.h"

// What the match asks of the menu layer.
namespace wick::game {

bool IsPauseMenuOpen();
void PlayScreenFade(float seconds);
void StopScreenFade();

}  // namespace wick::game
