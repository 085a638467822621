/*
 * Builds the modal layer: the pop-up manager and its three hidden screens, for the pause menu, a
 * message with one button and a question with two. The POPUPTYPE given to a screen here is what
 * PopUpManager searches by when it opens one. The message screens are built with empty texts,
 * which UpdatePopupData fills at each opening. A pause item carries its action as a ToggleHandler
 * value instead of a click handler.
 */
#include "menus/pause_menu.h"
#include "menus/pop_up_manager.h"
#include "menus/theme/page.h"
#include "menus/toggle_handler.h"

namespace wick::game {
namespace {

using namespace theme;
using Kind = PopUpBase::ePOPUPTYPE;
using Item = ToggleHandler::ToggleType;

constexpr struct {
    const char* name;
    std::string_view glyph;
    Item item;
} kPauseItems[] = {
    {"Resume", icon::kPlay, Item::PAUSE_RESUME},      {"Scoreboard", icon::kList, Item::PAUSE_SCOREBOARD},
    {"Store", icon::kCart, Item::PAUSE_STORE},        {"Help", icon::kHelp, Item::PAUSE_HELP},
    {"Main Menu", icon::kHome, Item::PAUSE_MAINMENU},
};

void LayOutPauseMenu(const View& root) {
    root.node().Add<PauseMenu>().POPUPTYPE = Kind::PAUSE_MENU;
    const View dialog = Dialog(root, 460, 540);
    dialog.Heading("Title", "PAUSED", 60).Slanted().Band(Top, 26, 70);

    // The list is 540 - 108 - 30 = 402 high. Five rows of 68 with four gaps of 12 need 388, so a
    // sixth would not fit.
    const View list = dialog.Group("Items").Fill(44, 108, 44, 30).Column(12);
    auto& group = list.node().Add<ui::ToggleGroup>();
    for (const auto& [name, glyph, item] : kPauseItems) {
        const bool isFirst = item == Item::PAUSE_RESUME;
        const View row = list.Bar(name, isFirst ? kAccent : kSteel).Size(0, 68);
        row.Heading("Text", ToUpper(name), 36).Align(Left).Fill(96, 0, 20, 0).Tint(isFirst ? kInk : kWhite);
        row.Icon(glyph).At(Left, 38, 0, 40, 40).Tint(isFirst ? kInk : kAccent);
        row.node().Add<ui::Toggle>().Join(group);
        row.node().Add<ToggleHandler>(item);
    }
}

void LayOutMessage(const View& root, Kind kind) {
    auto& screen = root.node().Add<PopUpScreen>();
    screen.POPUPTYPE = kind;
    const View dialog = Dialog(root, 700, 330);

    // The 124 kept free below clears the buttons, which reach 36 + 68 = 104 up.
    const View words = dialog.Group("Words").Fill(44, 30, 44, 124).Column(4);
    screen.Heading = words.Heading("Heading", "", 44).Tint(kAccent).Size(0, 50);
    screen.Content = words.Label("Content", "", 28).Wrap().Size(0, 0).Grow();

    const View answers = dialog.Group("Answers").Band(Bottom, -36, 68).Row(24);
    if (kind == Kind::ONE_BUTTON) {
        screen.PopUpButton.push_back(answers.Button("Ok", "OK"));
    } else {
        // No is made first, to come first in the row, but stored second, because UpdatePopupData
        // binds yes to index 0 and no to index 1.
        const View no = answers.Button("No", "NO", Look::Secondary);
        screen.PopUpButton.push_back(answers.Button("Yes", "YES"));
        screen.PopUpButton.push_back(no);
    }
}

}  // namespace

void LayOutPopUps(Node& root) {
    const View layer(root);
    root.Add<PopUpManager>();
    LayOutPauseMenu(layer.Group("PauseMenu").Hidden());
    LayOutMessage(layer.Group("OneButton").Hidden(), Kind::ONE_BUTTON);
    LayOutMessage(layer.Group("TwoButton").Hidden(), Kind::TWO_BUTTON);
}

}  // namespace wick::game
