#pragma once

#include <algorithm>

#include "engine/ui/inspection.h"
#include "support/engine/test_engine.h"

namespace wick::test {

/// Whether some visible widget has that name or text.
inline bool Shows(std::string_view words) {
    return std::ranges::any_of(ui::VisibleWidgets(), [&](const ui::VisibleWidget& widget) {
        return widget.name == words || widget.text == words;
    });
}

/// Taps the widget with that name or text. Throws when there is none to tap.
inline void Press(TestEngine& engine, std::string_view words) {
    engine.Tap(Screen::FlipY(ui::FindTappable(words).value().rect.Centre()));
}

}  // namespace wick::test
