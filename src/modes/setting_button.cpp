/*
 * Builds the wide setting button out of a value, a caption and an arrow, and leaves the click to
 * the caller.
 */
#include "modes/setting_button.h"

#include "menus/theme/page.h"

namespace wick::game {

using namespace theme;

View AddSettingButton(const View& parent, const std::string& name, const std::string& caption) {
    const View button = parent.Panel(name).Size(340, 92);
    // The value must be added before the caption, since callers take the button's first text as
    // the value. Its right inset of 76 clears the arrow, which needs 48 + 16 = 64.
    button.Heading("Value", "", 44).Fill(24, 32, 76, 8).Align(Left).Tint(kAccent);
    button.Label("Caption", caption, 17).Band(Top, 12, 22, 24).Align(Left).Bold().Tint(kMuted);
    button.Shape("Step", kSteel).Round(24).At(Right, -16, 0, 48, 48).Icon(icon::kRight, 36);
    return button;
}

}  // namespace wick::game
