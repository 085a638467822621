#pragma once

#include <cmath>

#include "core/game_manager.h"
#include "engine/audio/sound_player.h"
#include "engine/render/mesh_renderer.h"

namespace wick::game {

// Scrolls the strip of one of the slot machine's reels.
class GachaSpinAnimation : public Component {
public:
    float numberOfColumns = 1;
    float numberOfRows = 3;

private:
    static constexpr float uvAnimationTileX1 = 1;
    static constexpr float uvAnimationTileY = 3;
    static constexpr double framesPerSecond = 10;

    void OnFixedStep() override {
        const auto frame =
            static_cast<float>(std::fmod(Time::Now() * framesPerSecond, uvAnimationTileX1 * uvAnimationTileY));
        render::Material& strip = node().Get<render::MeshRenderer>()->OwnMaterial();
        strip.mainTextureScale = {1 / numberOfColumns, 1 / numberOfRows};
        strip.mainTextureOffset = {std::fmod(frame, uvAnimationTileX1) / numberOfColumns,
                                   1 - (1 + frame / uvAnimationTileX1) / numberOfRows};
    }
};

// The slot machine's looping sound, heard only while its node shows and sound is on.
class GachaSoundManager : public Component {
private:
    void OnEnable() override {
        auto& player = node().GetOrAdd<audio::SoundPlayer>();
        player.SetVolume(GameManager::SharedInstance()->m_SfxOn ? 1 : 0);
        player.Play();
    }

    void OnDisable() override {
        if (const auto player = node().Get<audio::SoundPlayer>()) player->SetVolume(0);
    }
};

}  // namespace wick::game
