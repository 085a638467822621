#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace wick::ui {
class Text;
}

namespace wick::game {

/// The one-line banner with the target. The match writes the line, and the banner takes it each time it is shown.
class ShowTargetScoreToPlayer : public Component {
public:
    static Ref<ShowTargetScoreToPlayer> Instance();

    void ShowTarget(const std::string& text);

    std::array<Ref<ui::Text>, 2> Target;  // the second shows the line
    Ref<Node> plate;                      // behind it; hidden with an empty line
    std::string ToWrite;

private:
    void OnCreate() override;
    void OnEnable() override { ShowTarget(ToWrite); }
};

}  // namespace wick::game
