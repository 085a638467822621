#pragma once

#include <string>
#include <vector>

#include "ads/ad_request_info.h"
#include "engine/base/json.h"

// The lists of the mediation's file, read straight from its JSON, for a caller that holds no AdMediationConfig.
// Networks may be named in any letter case, and a name that is no network's is left out.
namespace wick::game {

/// The texts under the key; none when it holds no array.
std::vector<std::string> ReadNames(const JsonValue& file, const std::string& key);
std::vector<AdSdk> ReadEnabledAdSdks(const JsonValue& file);
/// Only the enabled networks, each once.
std::vector<AdSdk> ReadDefaultSdkOrder(const JsonValue& file, AdType type);

}  // namespace wick::game
