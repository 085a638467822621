#pragma once

#include <functional>
#include <string>

namespace wick::game {

// Shows the placement's rewarded advert and runs `reward` only when it has been watched to the end.
void ShowRewardedVideo(const std::string& placement, std::function<void()> reward);

// The same, but with no advert to show it says so in a toast and a message.
void ShowRewardedVideoOrExplain(const std::string& placement, std::function<void()> reward);

}  // namespace wick::game
