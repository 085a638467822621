#pragma once

#include <string>

#include "menus/theme/view.h"

namespace wick::game {

// A wide button that names a setting and shows its value, which a tap steps on. Its first text is the value.
theme::View AddSettingButton(const theme::View& parent, const std::string& name, const std::string& caption);

}  // namespace wick::game
