#pragma once

#include "ads/ad_mediation_manager.h"

namespace wick::game {

/// The mediation over this game's three networks.
class VKAdMediationManager final : public AdMediationManager {
public:
    /// May be called again whenever the age changes.
    static void Initialize(float currentAge);

private:
    void InitializeAdSdks() override;
};

}  // namespace wick::game
