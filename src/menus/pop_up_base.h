#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace wick::ui {
class Button;
class Text;
}  // namespace wick::ui

namespace wick::game {

class PopUpBase : public Component {
public:
    NESTED_ENUM(ePOPUPTYPE, NONE, ONE_BUTTON, TWO_BUTTON, PAUSE_MENU, LAST);
};

/// The screen of one kind of pop-up.
class PopUpScreen : public PopUpBase {
public:
    void UpdatePopupData(const std::string& content, const std::string& heading, std::function<void()> one,
                         std::function<void()> two);

    ePOPUPTYPE POPUPTYPE = ePOPUPTYPE::NONE;
    Ref<ui::Text> Heading, Content;
    /// Yes or the only button, then no.
    std::vector<Ref<ui::Button>> PopUpButton;

protected:
    void OnCreate() override;
};

}  // namespace wick::game
