#pragma once

#include <string>

namespace wick::game {

/// How a screen asks for an interstitial: it is shown if there is one, and either way the log says so.
void RequestInterstitial(const std::string& placement);

}  // namespace wick::game
