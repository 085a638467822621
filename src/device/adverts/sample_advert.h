#pragma once

#include <functional>
#include <string>

#include "ads/vk_iron_source_manager.h"

namespace wick::device {

inline constexpr float kSampleVideoSeconds = 5;

/// A full-screen card, labelled as a sample, that holds the game while it is up. A video closes itself when it has run;
/// an interstitial waits to be closed. `closed` is told whether a video was watched to its end.
void ShowSampleAdvert(game::AdType type, std::function<void(bool watched)> closed);

/// A strip along one edge, which takes no touches. Gives the root of its layer.
Node& ShowSampleBanner(game::BannerAnchor edge);

}  // namespace wick::device
