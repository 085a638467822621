#pragma once

#include "menus/theme/view.h"

namespace wick::game::theme {

/// The two backdrops, each covering the window. The night one starts hidden.
struct Backdrops {
    explicit Backdrops(const View& root);

    View day, night;
};

/// The frame of a full screen: backdrops, a title bar, a body and a footer.
struct Page : Backdrops {
    Page(Node& panel, std::string heading);

    /// At the left of the title. With no handler it is Main::BackButton_Pressed.
    View AddBack(std::function<void()> handler = {}) const;
    /// The main button, at the right of the footer. It is named "Next", whatever it says.
    View AddNext(std::string text = "NEXT") const;
    /// At the right of the title bar: the coins, as a ui::Text. With a handler it has a plus, and is a button.
    View AddWallet(std::function<void()> openStore = {}) const;

    View root;
    /// 1200 by 520, in the middle of any window.
    View body;
    /// 96 high along the foot, 40 in from each side. The middle 480 are left for a banner advert.
    View footer;
    /// A row from the right end of the title bar.
    View tools;
    View titleRow, title;
};

/// Dims and blocks what lies beneath, and answers a panel of that size that springs up in the middle.
View Dialog(const View& root, float width, float height);

}  // namespace wick::game::theme
