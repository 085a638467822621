/*
 * Starts this game's networks, each only if it is enabled for the stored age. Running it again is
 * harmless to adapters that exist, since their Initialize methods keep the instance already made.
 */
#include "ads/vk_ad_mediation_manager.h"

#include "ads/networks/vk_pokkt_manager.h"
#include "ads/networks/vk_zapr_manager.h"
#include "ads/vk_iron_source_manager.h"

namespace wick::game {

void VKAdMediationManager::Initialize(float currentAge) {
    InitializeAdMediation(std::make_unique<VKAdMediationManager>(), currentAge);
}

void VKAdMediationManager::InitializeAdSdks() {
    const float age = GetCurrentAgeFromPref();
    if (IsSDkEnabled(AdSdk::IRONSOURCE, age)) VKIronSourceManager::Initialize();
    if (IsSDkEnabled(AdSdk::POKKT, age)) VKPokktManager::Initialize();
    if (IsSDkEnabled(AdSdk::ZAPR, age)) VKZaprManager::Initialize();
}

}  // namespace wick::game
