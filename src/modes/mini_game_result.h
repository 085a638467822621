#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace wick::game {

// The wheel's award banner, which hides itself a little after each showing.
class MiniGameResult : public Component {
public:
    std::vector<std::string> CongratulationText;
    std::array<Ref<ui::Text>, 3> Cong_Text;
    std::string Award;  // set it before showing the banner

    void Disable() { node().SetActive(false); }

private:
    static constexpr float kShowSeconds = 3;

    void OnEnable() override {
        Cong_Text[0]->text = Random::Cosmetic().Pick(CongratulationText);
        Cong_Text[1]->text = Award;
        Cong_Text[2]->text = "RECEIVED";
        CallAfter(kShowSeconds, [this] { Disable(); });
    }
};

}  // namespace wick::game
