#pragma once

#include <string>

namespace wick::device {

/// A few words near the foot of the window, which take no touches and fade by themselves. It replaces the last.
void ShowToast(const std::string& text, bool isLong);

}  // namespace wick::device
