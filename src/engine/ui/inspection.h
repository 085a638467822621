#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace wick::ui {

/// A widget as a player would see it.
struct VisibleWidget {
    std::string name;
    std::string text;       // a control's is the first text on it
    Rect rect;              // pixels from the top left
    bool tappable = false;  // a tap on its middle would work it
};

/// Every control, picture and text that shows, from the bottom up, the immediate-mode layer's included.
std::vector<VisibleWidget> VisibleWidgets();

/// The topmost tappable widget with that name or text, in any letter case.
std::optional<VisibleWidget> FindTappable(std::string_view words);

}  // namespace wick::ui
