/*
 * Keeps the held power-ups as a list of ids in the preferences, reading it afresh for each draw or
 * removal and writing it back when it changes.
 */
#include "modes/gacha_power_ups.h"

#include <algorithm>

namespace wick::game {
namespace {

// The held ids joined by "_". A list begun from "" keeps that empty first entry, and so a leading "_".
constexpr char kHeldKey[] = "Powers";

std::vector<std::string> Held() {
    return Split(Prefs::GetString(kHeldKey), '_');
}

}  // namespace

Ref<GachaPowerUps> GachaPowerUps::Instance() {
    return FindShared<GachaPowerUps>();
}

STORE GachaPowerUps::BoosterOf(int powerUp) {
    // JUMP_TO_SEMIFINAL has no power-up id, so ids from its value upwards stand for the booster
    // one higher. PowerUpOf reverses this.
    return static_cast<STORE>(powerUp < ToInt(STORE::JUMP_TO_SEMIFINAL) ? powerUp : powerUp + 1);
}

int GachaPowerUps::PowerUpOf(STORE booster) {
    return booster < STORE::JUMP_TO_SEMIFINAL ? ToInt(booster) : ToInt(booster) - 1;
}

int GachaPowerUps::ChoosePowerUps() {
    auto held = Held();
    std::vector<int> AvailablePowerUps;
    for (int powerUp = 0; powerUp < kCount; ++powerUp) {
        if (std::ranges::count(held, std::to_string(powerUp)) == 0) AvailablePowerUps.push_back(powerUp);
    }
    if (AvailablePowerUps.empty()) return -1;

    const int drawn = Random::Game().Pick(AvailablePowerUps);
    held.push_back(std::to_string(drawn));
    Prefs::SetString(kHeldKey, Join(held, "_"));
    return drawn;
}

void GachaPowerUps::RemovePowerUps() {
    auto held = Held();
    // Nothing is written when UsedPower is not held, as with its initial -1.
    if (std::erase(held, std::to_string(UsedPower)) > 0) Prefs::SetString(kHeldKey, Join(held, "_"));
}

}  // namespace wick::game
