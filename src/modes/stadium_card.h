#pragma once

#include "core/game_enums.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace wick::game {

struct PurchaseInfo;
struct StadiumInfo;

// One ground, with the button that plays there or unlocks it.
class StadiumCard : public Component {
public:
    eStadium StadiumName = eStadium::DELHI;
    Ref<ui::Text> StadiumCity, StadiumCountry, StadiumCapacity;
    Ref<Node> BtnCoinsOnly, BtnADsOnly, BtnPlay;  // each with the line above it
    Ref<ui::Text> TxtCoinsOnly_UnlockInfo, TxtADsOnly_UnlockInfo, TxtPlay_UnlockInfo;
    Ref<ui::Text> TxtCoinsOnly_PriceInfo, TxtADsOnly_PriceInfo;
    Ref<ui::Slider> sliderADsOnly;

    void UpdateInfo(const StadiumInfo& info);

private:
    void OfferUnlock(const StadiumInfo& info, const PurchaseInfo& unlock);
};

}  // namespace wick::game
