#pragma once

#include <string>

namespace wick::game {

/// How a screen asks for an interstitial: it is shown if there is one, and either way the log says so.
void RequestInterstitial(const std::string& placement);
/// For a screen whose two log lines are its own.
void RequestInterstitial(const std::string& placement, const std::string& whenShown, const std::string& whenNot);

}  // namespace wick::game
