#pragma once

#include <array>

#include "engine/render/mesh_renderer.h"

namespace wick::game {

/// The player's coins on a row of digit boards, units first. No scene carries it at present.
class InGameCoin : public Component {
public:
    static constexpr int kDigits = 7;

    /// The lowest seven digits, units first; all zeros for a debt.
    static std::array<int, kDigits> DigitsOf(int coins);
    void UpdateTotalCoinsTexture();

    std::array<render::TexturePtr, 10> numbers;
    std::array<Ref<render::MeshRenderer>, kDigits> NumFonts;
    std::array<int, kDigits> NumOfCoins{};  // as last drawn

private:
    void OnFirstFrame() override;
};

}  // namespace wick::game
